/*
 * Feeds pointer presses, moves and releases to the canvas and checks how buttons, sliders and
 * scroll views react. Buttons and sliders report through events, and the handlers here count
 * clicks or record values for comparison. A gesture is a press, any moves and a release with the
 * same pointer id, and what was pressed decides who receives the rest. The scroll tests combine
 * both kinds of reaction, as a drag that starts on a button has to scroll the list and not click.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/engine/ui/UiTestSupport.h"

namespace {

using Engine::Vector2;
using UiTests::Near;

class ButtonClicks : public UiTests::UiFixture {
protected:
    // The handler keeps a reference to the caller's counter, so the counter has to live for as
    // long as the button may still be clicked.
    Engine::Button& MakeButton(const std::string& name, Engine::UiRect placed, int& clicks) {
        auto& button = AddImage(canvasNode, name, placed).GetNode().AddComponent<Engine::Button>();
        handles.push_back(button.Clicked().Add([&clicks] { ++clicks; }));
        return button;
    }

    std::vector<Engine::EventHandle> handles;
};

enum class Step { Down, Move, Up };

struct PointerStep {
    Step What;
    Vector2 Where;
};

// Steps are played in order on a new pair of buttons, then both click counts are compared.
struct ClickCase {
    const char* Name;
    std::vector<PointerStep> Steps;
    int ExpectedFirst;
    int ExpectedSecond;
};

// First button at 0..100, second at 200..300 (both 100 high), nothing in between.
const ClickCase ClickCases[] = {
    {"down and up inside", {{Step::Down, {50, 50}}, {Step::Up, {60, 40}}}, 1, 0},
    {"down inside, up outside", {{Step::Down, {50, 50}}, {Step::Up, {150, 50}}}, 0, 0},
    {"down outside, up inside", {{Step::Down, {150, 50}}, {Step::Up, {50, 50}}}, 0, 0},
    {"down on one, up on the other", {{Step::Down, {50, 50}}, {Step::Up, {250, 50}}}, 0, 0},
    {"wandering off and back before the release still clicks",
     {{Step::Down, {50, 50}}, {Step::Move, {150, 50}}, {Step::Move, {50, 60}}, {Step::Up, {50, 60}}},
     1,
     0},
    {"a release without a press", {{Step::Up, {50, 50}}}, 0, 0},
    {"two taps", {{Step::Down, {50, 50}}, {Step::Up, {50, 50}}, {Step::Down, {250, 50}}, {Step::Up, {250, 50}}}, 1, 1},
};

TEST_F(ButtonClicks, ClickOnlyWhenPressedAndReleasedOverTheSameButton) {
    for (const ClickCase& c : ClickCases) {
        SCOPED_TRACE(c.Name);
        int first = 0;
        int second = 0;
        Engine::Node& holder = canvasNode.CreateChild(c.Name);
        auto& holderRect = holder.AddComponent<Engine::RectTransform>();
        // Stretched over the whole canvas with no extra size, the holder shares the canvas's
        // origin, so positions in the table can be read as canvas positions.
        holderRect.SetAnchors({0, 0}, {1, 1});
        holderRect.SetSizeDelta({0, 0});
        auto& a = AddImage(holder, "First", {0, 0, 100, 100}).GetNode().AddComponent<Engine::Button>();
        auto& b = AddImage(holder, "Second", {200, 0, 100, 100}).GetNode().AddComponent<Engine::Button>();
        const Engine::EventHandle ha = a.Clicked().Add([&first] { ++first; });
        const Engine::EventHandle hb = b.Clicked().Add([&second] { ++second; });
        for (const PointerStep& s : c.Steps) {
            switch (s.What) {
            case Step::Down:
                canvas.PointerDown(s.Where);
                break;
            case Step::Move:
                canvas.PointerMove(s.Where);
                break;
            case Step::Up:
                canvas.PointerUp(s.Where);
                break;
            }
        }
        EXPECT_EQ(first, c.ExpectedFirst) << "clicks on the first button";
        EXPECT_EQ(second, c.ExpectedSecond) << "clicks on the second button";
        // The handlers refer to counters that end with this round of the loop, so they are removed
        // before those go out of scope.
        a.Clicked().Remove(ha);
        b.Clicked().Remove(hb);
        // An inactive holder keeps this pair of buttons from being hit by the next case's pointer.
        holder.SetActive(false);
    }
}

TEST_F(ButtonClicks, NonInteractableOrCoveredButtonsDoNotClickAndPointersAreSeparate) {
    int clicks = 0;
    Engine::Button& button = MakeButton("Button", {0, 0, 100, 100}, clicks);
    button.SetInteractable(false);
    canvas.PointerDown({50, 50});
    canvas.PointerUp({50, 50});
    EXPECT_EQ(clicks, 0) << "a non-interactable button clicked";

    button.SetInteractable(true);
    // Two fingers: the second one's release elsewhere does not end the first one's press.
    canvas.PointerDown({50, 50}, 0);
    canvas.PointerDown({500, 500}, 1);
    canvas.PointerUp({500, 500}, 1);
    // The second finger is up but the first is still down, so nothing may have clicked yet.
    EXPECT_EQ(clicks, 0);
    canvas.PointerUp({50, 50}, 0);
    EXPECT_EQ(clicks, 1) << "the first finger's tap was lost";

    // Added later as a sibling with the same rect, so it lies over the button and takes the press.
    AddImage(canvasNode, "Cover", {0, 0, 100, 100});
    canvas.PointerDown({50, 50});
    canvas.PointerUp({50, 50});
    EXPECT_EQ(clicks, 1) << "a button under a plain image clicked";
}

class SliderDrag : public UiTests::UiFixture {
protected:
    void SetUp() override {
        canvas.SetScreenSize(2160, 3840); // two screen pixels per canvas unit
        slider.SetMinValue(0);
        slider.SetMaxValue(10);
        // Subscribed after the range is set, so that values holds nothing but changes made by the
        // test. TearDown removes the same method and object pair while the fixture is still alive.
        slider.ValueChanged().Add<&SliderDrag::SliderOnValueChanged>(this);
    }
    void TearDown() override { slider.ValueChanged().Remove<&SliderDrag::SliderOnValueChanged>(this); }
    void SliderOnValueChanged(float value) { values.push_back(value); }

    // Canvas x to screen pixels.
    static Vector2 At(float x) { return {x * 2, 100}; }

    Engine::Slider& slider =
        AddImage(canvasNode, "Slider", {100, 0, 200, 100}).GetNode().AddComponent<Engine::Slider>();
    std::vector<float> values;
};

TEST_F(SliderDrag, ValueFollowsThePointerAcrossTheRectAndIsClamped) {
    // The slider spans 100..300, so x = 150 is a quarter of the way along and gives 2.5 out of 10.
    canvas.PointerDown(At(150));
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f) << "a press sets the value at once";
    canvas.PointerMove(At(250));
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    canvas.PointerMove(At(400)); // beyond the right edge
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    // Still past the edge, so the value stays at 10 and no fourth entry is added to values.
    canvas.PointerMove(At(420));
    canvas.PointerUp(At(420));
    canvas.PointerMove(At(100)); // after the release nothing follows
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f})) << "ValueChanged is raised once per change";
}

TEST_F(SliderDrag, WholeNumbersRoundAndNonInteractableSlidersIgnoreThePointer) {
    slider.SetWholeNumbers(true);
    // (165 - 100) / 200 × 10 = 3.25, which rounds down; the move to 237 gives 6.85 and rounds up,
    // so plain truncation would be noticed.
    canvas.PointerDown(At(165)); // 3.25
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    canvas.PointerMove(At(237)); // 6.85
    EXPECT_FLOAT_EQ(slider.Value(), 7.0f);
    canvas.PointerUp(At(237));

    slider.SetInteractable(false);
    canvas.PointerDown(At(120));
    canvas.PointerMove(At(280));
    canvas.PointerUp(At(280));
    EXPECT_FLOAT_EQ(slider.Value(), 7.0f) << "a non-interactable slider moved";
    // The slider is still non-interactable here: that setting stops the pointer, not code.
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f) << "values set in code are clamped too";
}

// A 200 x 200 viewport at the bottom-left, holding a 200 x 600 list whose top starts at the
// viewport's top: the list reaches 400 below the viewport.
class ScrollClamp : public UiTests::UiFixture {
protected:
    void SetUp() override {
        // Both anchors and the pivot are at the top-left, so the size delta is the full size and
        // the list hangs from the viewport's top: its bottom is at 200 - 600 = -400.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        content.SetAnchoredPosition({0, 0});
        content.SetSizeDelta({200, 600});
        // Lets presses pass through the list's background to the viewport's image, whose node
        // carries the scroll view.
        content.GetNode().AddComponent<Engine::Image>().SetRaycastTarget(false);
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
    }

    // The whole distance is covered in a single move, so the content shifts by up to the
    // difference between the two points.
    void Drag(Vector2 from, Vector2 to) {
        canvas.PointerDown(from);
        canvas.PointerMove(to);
        canvas.PointerUp(to);
    }

    // The scroll view and the content are created on this node, so it has to be declared before
    // them.
    Engine::Image& viewport = AddImage(canvasNode, "Viewport", {0, 0, 200, 200});
    Engine::ScrollView& scroll = viewport.GetNode().AddComponent<Engine::ScrollView>();
    Engine::RectTransform& content = viewport.GetNode().CreateChild("Content").AddComponent<Engine::RectTransform>();
};

TEST_F(ScrollClamp, DragMovesTheContentWithinTheViewport) {
    ASSERT_TRUE(Near(content.Rect(), {0, -400, 200, 600}));
    Drag({100, 50}, {130, 150});
    EXPECT_TRUE(Near(content.Rect(), {0, -300, 200, 600}))
        << "dragging up 100 should lift the list by 100, sideways not";
    // Each drag is worth 170: from -300 the list goes to -130, then stops at 0, and the third drag
    // pushes against the limit.
    Drag({100, 20}, {100, 190});
    Drag({100, 20}, {100, 190});
    Drag({100, 20}, {100, 190});
    EXPECT_TRUE(Near(content.Rect(), {0, 0, 200, 600})) << "the list's bottom must stop at the viewport's bottom";
    // Each drag is worth -180: the list goes to -180, -360 and then -400, where the fourth has no
    // further effect.
    Drag({100, 190}, {100, 10});
    Drag({100, 190}, {100, 10});
    Drag({100, 190}, {100, 10});
    Drag({100, 190}, {100, 10});
    EXPECT_TRUE(Near(content.Rect(), {0, -400, 200, 600})) << "the list's top must stop at the viewport's top";
}

TEST_F(ScrollClamp, DraggingOverAButtonInTheListScrollsInsteadOfClicking) {
    int clicks = 0;
    // The list's bottom is at -400, so a row at 500 within it covers 100..200 of the viewport.
    auto& button = AddImage(content.GetNode(), "Row", {0, 500, 200, 100}).GetNode().AddComponent<Engine::Button>();
    const Engine::EventHandle handle = button.Clicked().Add([&clicks] { ++clicks; });
    // The list follows the pointer by 30, which puts the row at 130..230. The release at 180 is
    // thus still over the button, and it is the drag itself that has to prevent the click.
    Drag({100, 150}, {100, 180}); // starts on the row at the top, stays on it
    EXPECT_EQ(clicks, 0) << "a drag counted as a click";
    EXPECT_TRUE(Near(content.Rect(), {0, -370, 200, 600})) << "the drag did not reach the scroll view";
    canvas.PointerDown({100, 190});
    canvas.PointerMove({103, 195}); // within the drag threshold: still a tap
    canvas.PointerUp({103, 195});
    EXPECT_EQ(clicks, 1) << "a tap with a little jitter did not click";
    button.Clicked().Remove(handle);
}

TEST_F(ScrollClamp, ContentSmallerThanTheViewportStaysInside) {
    content.SetSizeDelta({200, 150});
    // The list is 50 shorter than the viewport, so its bottom can lie between 0 and 50. Both calls
    // ask for far more than that and end at a limit.
    scroll.ScrollBy({0, -500});
    EXPECT_TRUE(Near(content.Rect(), {0, 0, 200, 150})) << "pulled down, it stops at the viewport's bottom";
    scroll.ScrollBy({0, 500});
    EXPECT_TRUE(Near(content.Rect(), {0, 50, 200, 150})) << "pushed up, it stops at the viewport's top";
}

} // namespace
