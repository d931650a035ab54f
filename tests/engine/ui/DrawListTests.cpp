/*
 * Lays out small node trees on the fixture's canvas, flattens them into one list of draw commands
 * and checks the order and contents of that list. Build empties and refills the shared list and
 * returns it as short strings, so a test can compare the entire drawing order at once. Find then
 * looks up a command by the same string to check its rect, tint or fill. Find reads whatever the
 * last Build left behind, so a change to the tree shows up after another Build.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"

namespace {

using Engine::DrawCommand;
using Kind = Engine::DrawCommand::Kind;
using UiTests::Near;

// Images and texts carry their sprite or string in the result, which tells them apart in a list;
// filled rects and clip commands are told apart by position alone.
std::string Describe(const DrawCommand& c) {
    switch (c.Type) {
    case Kind::FilledRect:
        return "rect";
    case Kind::Image:
        return "image " + std::string(c.Sprite);
    case Kind::Text:
        return "text " + std::string(c.Text);
    case Kind::PushClip:
        return "push";
    case Kind::PopClip:
        return "pop";
    }
    return "?";
}

class DrawListBuild : public UiTests::UiFixture {
protected:
    std::vector<std::string> Build() {
        // The list outlives a single build, and one test builds three times, so leftovers are
        // dropped before refilling.
        list.Clear();
        canvas.BuildDrawList(list);
        std::vector<std::string> out;
        for (const DrawCommand& c : list.Commands()) {
            out.push_back(Describe(c));
        }
        return out;
    }

    // Returns the first match by reference into the list, so use it before the next Build. A miss
    // is recorded as a non-fatal failure and the first command is returned in its place, which
    // needs a list with at least one command.
    const DrawCommand& Find(const std::string& description) {
        for (const DrawCommand& c : list.Commands()) {
            if (Describe(c) == description) {
                return c;
            }
        }
        ADD_FAILURE() << "no command " << description;
        return list[0];
    }

    Engine::DrawList list;
};

TEST_F(DrawListBuild, ParentsBeforeChildrenSiblingsInOrderMasksAroundTheirChildren) {
    auto& back = AddImage(canvasNode, "Back", {0, 0, 1080, 1920});
    back.SetSprite("");
    Engine::Image& panel = AddImage(canvasNode, "Panel", {100, 100, 400, 400});
    AddImage(panel.GetNode(), "Icon", {10, 10, 50, 50});
    auto& label = AddRect(panel.GetNode(), "Label", {70, 10, 200, 50}).GetNode().AddComponent<Engine::Text>();
    label.SetText("Яблоки");
    label.SetFontSize(32);
    label.SetGradientPreset("Gold");
    label.SetAlignment(Engine::TextAnchor::MiddleRight);
    Engine::Image& window = AddImage(canvasNode, "Window", {0, 0, 300, 300});
    auto& mask = window.GetNode().AddComponent<Engine::RectMask>();
    // The second padding value comes off the right side: the 300 wide window leaves a clip 200
    // wide and still 300 high.
    mask.SetPadding({0, 100, 0, 0});
    Engine::Image& inner = AddImage(window.GetNode(), "Clipped", {0, 0, 500, 500});
    AddImage(inner.GetNode(), "Nested", {0, 0, 10, 10});
    AddImage(canvasNode, "Hidden", {0, 0, 10, 10}).GetNode().SetActive(false);
    AddImage(canvasNode, "Disabled", {0, 0, 10, 10}).SetEnabled(false);
    // Follows the inactive and the disabled image, so its presence in the result shows that
    // skipping those two does not cut the walk short.
    AddImage(canvasNode, "Last", {0, 0, 10, 10});

    EXPECT_EQ(Build(), (std::vector<std::string>{"rect", "image Panel", "image Icon", "text Яблоки", "image Window",
                                                 "push", "image Clipped", "image Nested", "pop", "image Last"}));
    EXPECT_TRUE(Near(Find("push").Rect, {0, 0, 200, 300})) << "the clip is the mask's rect less its padding";
    // Command rects are in canvas space: the icon's 10 within the panel is added to the panel's
    // own 100.
    EXPECT_TRUE(Near(Find("image Icon").Rect, {110, 110, 50, 50}));
    const DrawCommand& text = Find("text Яблоки");
    EXPECT_TRUE(Near(text.Rect, {170, 110, 200, 50}));
    EXPECT_EQ(text.FontSize, 32);
    EXPECT_EQ(text.GradientPreset, "Gold");
    EXPECT_EQ(text.Alignment, Engine::TextAnchor::MiddleRight);
}

TEST_F(DrawListBuild, NestedClipsAreTheOverlapOfTheirMasks) {
    Engine::Node& outer = AddRect(canvasNode, "Outer", {0, 0, 100, 100}).GetNode();
    outer.AddComponent<Engine::RectMask>();
    Engine::Node& innerMask = AddRect(outer, "Inner", {50, 50, 100, 100}).GetNode();
    innerMask.AddComponent<Engine::RectMask>();
    AddImage(innerMask, "Leaf", {0, 0, 10, 10});
    EXPECT_EQ(Build(), (std::vector<std::string>{"push", "push", "image Leaf", "pop", "pop"}));
    // Index 1 is the inner push. The outer mask covers 0..100 and the inner one 50..150, which
    // leaves 50..100 on both axes.
    EXPECT_TRUE(Near(list[1].Rect, {50, 50, 50, 50}));
}

TEST_F(DrawListBuild, GroupAlphaMultipliesDownTheHierarchy) {
    Engine::Node& outer = AddRect(canvasNode, "Outer", {0, 0, 100, 100}).GetNode();
    outer.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Engine::Node& innerGroup = AddRect(outer, "Inner", {0, 0, 100, 100}).GetNode();
    auto& inner = innerGroup.AddComponent<Engine::CanvasGroup>();
    inner.SetAlpha(0.5f);
    Engine::Image& deep = AddImage(innerGroup, "Deep", {0, 0, 10, 10});
    deep.SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    AddImage(outer, "Shallow", {0, 0, 10, 10});
    AddImage(canvasNode, "Outside", {0, 0, 10, 10});

    Build();
    EXPECT_FLOAT_EQ(Find("image Deep").Tint.a, 0.2f) << "0.8 × 0.5 × 0.5";
    EXPECT_FLOAT_EQ(Find("image Deep").Tint.g, 0.5f) << "group alpha must leave the colour channels alone";
    EXPECT_FLOAT_EQ(Find("image Shallow").Tint.a, 0.5f);
    EXPECT_FLOAT_EQ(Find("image Outside").Tint.a, 1.0f);

    // With the inner group out, 0.8 × 0.5 of the outer group remains.
    inner.SetEnabled(false);
    Build();
    EXPECT_FLOAT_EQ(Find("image Deep").Tint.a, 0.4f) << "a disabled group still dimmed";
    outer.GetComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_EQ(Build(), (std::vector<std::string>{"image Outside"})) << "invisible graphics should be left out";
}

TEST_F(DrawListBuild, FilledImagesCarryTheirFill) {
    Engine::Image& bar = AddImage(canvasNode, "Bar", {0, 0, 100, 10});
    bar.SetType(Engine::Image::Type::Filled);
    bar.SetFillMethod(Engine::Image::FillMethod::Radial360);
    bar.SetFillOrigin(Engine::Image::Origin360Top);
    bar.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f) << "fill amounts are clamped";
    // A value inside the range replaces the clamped one, so the command is checked against
    // something other than a full bar.
    bar.SetFillAmount(0.3f);
    bar.SetFillClockwise(false);
    Build();
    const DrawCommand& c = Find("image Bar");
    EXPECT_EQ(c.FillType, Engine::Image::Type::Filled);
    EXPECT_EQ(c.Method, Engine::Image::FillMethod::Radial360);
    EXPECT_EQ(c.FillOrigin, Engine::Image::Origin360Top);
    EXPECT_FLOAT_EQ(c.FillAmount, 0.3f);
    EXPECT_FALSE(c.FillClockwise);
}

} // namespace
