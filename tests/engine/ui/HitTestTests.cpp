/*
 * Checks which graphic lies on top at a point and whether that graphic belongs to a control the
 * user can operate. The table-driven test builds a new HitScene for each case, lets the case alter
 * it and compares the name of the node that was hit. The fixture tests ask the canvas the second
 * question, where a label counts for the button above it in the tree and a covering image hides
 * the button beneath it.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"

namespace {

using Engine::Image;
using Engine::Node;
using Engine::Vector2;

// Below: a panel (0..400) holding A (0..200) and, on top of it, B (100..300). Beside it a mask
// (500..600) over a child C that is larger than the mask (500..800), and a group holding D
// (900..1000) over E (900..1000, earlier sibling of the group).
struct HitScene : UiTests::UiScene {
    // Members are initialised in declaration order, and nodes become siblings in that same order.
    // B must therefore follow A, and the group must follow E, for the later one to be on top; a
    // parent must also stand before the members created under it.
    Image& panel = AddImage(canvasNode, "Panel", {0, 0, 400, 400});
    Image& a = AddImage(panel.GetNode(), "A", {0, 0, 200, 200});
    Image& b = AddImage(panel.GetNode(), "B", {100, 100, 200, 200});
    Node& maskNode = AddRect(canvasNode, "Mask", {500, 500, 100, 100}).GetNode();
    Engine::RectMask& mask = maskNode.AddComponent<Engine::RectMask>();
    Image& c = AddImage(maskNode, "C", {0, 0, 300, 300});
    Image& e = AddImage(canvasNode, "E", {900, 900, 100, 100});
    Node& groupNode = AddRect(canvasNode, "Group", {900, 900, 100, 100}).GetNode();
    Engine::CanvasGroup& group = groupNode.AddComponent<Engine::CanvasGroup>();
    Image& d = AddImage(groupNode, "D", {0, 0, 100, 100});

    // A miss comes back from Raycast as null and is turned into a word, so that hits and misses
    // fit in the same column of the table.
    std::string HitName(Vector2 point) {
        const Engine::Graphic* hit = canvas.Raycast(point);
        return hit == nullptr ? "nothing" : hit->GetNode().Name();
    }
};

struct HitCase {
    const char* Name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; they
    // reach the scene through the parameter.
    void (*Arrange)(HitScene&);
    Vector2 Point;
    const char* Expected;
};

const HitCase HitCases[] = {
    {"the later sibling is on top", [](HitScene&) {}, {150, 150}, "B"},
    {"the earlier sibling where the later one is not", [](HitScene&) {}, {50, 50}, "A"},
    {"children are on top of their parent, the parent shows around them", [](HitScene&) {}, {350, 350}, "Panel"},
    {"no target outside every rect", [](HitScene&) {}, {450, 450}, "nothing"},
    {"an inactive node is skipped", [](HitScene& t) { t.b.GetNode().SetActive(false); }, {150, 150}, "A"},
    {"an inactive parent hides its children",
     [](HitScene& t) { t.panel.GetNode().SetActive(false); },
     {150, 150},
     "nothing"},
    {"a graphic that is no raycast target is skipped",
     [](HitScene& t) { t.b.SetRaycastTarget(false); },
     {150, 150},
     "A"},
    {"a disabled graphic is skipped", [](HitScene& t) { t.b.SetEnabled(false); }, {150, 150}, "A"},
    {"inside the mask the child is hit", [](HitScene&) {}, {550, 550}, "C"},
    {"outside the mask the child is clipped away", [](HitScene&) {}, {650, 650}, "nothing"},
    {"the mask's padding clips too",
     [](HitScene& t) {
         // Takes 60 off the mask's right side, leaving 500..540, so the point at x = 550 is now
         // clipped.
         t.mask.SetPadding({0, 60, 0, 0});
     },
     {550, 550},
     "nothing"},
    {"a disabled mask clips nothing", [](HitScene& t) { t.mask.SetEnabled(false); }, {650, 650}, "C"},
    {"a group that blocks raycasts lets its children be hit", [](HitScene&) {}, {950, 950}, "D"},
    {"a group that does not block raycasts hides its subtree",
     [](HitScene& t) { t.group.SetBlocksRaycasts(false); },
     {950, 950},
     "E"},
    {"a transparent group still blocks", [](HitScene& t) { t.group.SetAlpha(0); }, {950, 950}, "D"},
};

TEST(HitTest, TopmostRaycastTargetWins) {
    for (const HitCase& hc : HitCases) {
        SCOPED_TRACE(hc.Name);
        // Built anew in every round, so a node switched off by one case is back for the next.
        HitScene fresh;
        hc.Arrange(fresh);
        EXPECT_EQ(fresh.HitName(hc.Point), hc.Expected);
    }
}

class PointerOverInteractive : public UiTests::UiFixture {};

TEST_F(PointerOverInteractive, TrueOnlyWhereTheTopmostTargetBelongsToAnActiveControl) {
    Image& field = AddImage(canvasNode, "Plain", {0, 0, 1080, 1920});
    field.SetRaycastTarget(false); // the world shows through here
    Image& plain = AddImage(canvasNode, "Plain image", {0, 0, 100, 100});
    Image& buttonImage = AddImage(canvasNode, "Button", {200, 0, 100, 100});
    auto& button = buttonImage.GetNode().AddComponent<Engine::Button>();
    // A label inside the button is what the pointer hits; the button above it still counts.
    AddRect(buttonImage.GetNode(), "Label", {10, 10, 80, 30}).GetNode().AddComponent<Engine::Text>().SetText("Buy");
    Image& sliderImage = AddImage(canvasNode, "Slider", {400, 0, 100, 100});
    sliderImage.GetNode().AddComponent<Engine::Slider>();
    // Its cover is created after it with the same rect, which makes the plain image the topmost
    // target there.
    Image& covered = AddImage(canvasNode, "Covered button", {600, 0, 100, 100});
    covered.GetNode().AddComponent<Engine::Button>();
    AddImage(canvasNode, "Cover", {600, 0, 100, 100});
    (void)plain;

    struct Probe {
        const char* Name;
        Vector2 Point;
        bool Expected;
    };
    // The button spans 200..300 by 0..100 and its label 210..290 by 10..40. So (250, 80) lands on
    // the button's own image and (250, 20) on the label.
    const Probe probes[] = {
        {"empty field", {900, 900}, false}, {"plain image", {50, 50}, false},
        {"button", {250, 80}, true},        {"label inside the button", {250, 20}, true},
        {"slider", {450, 50}, true},        {"a plain image over a button", {650, 50}, false},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(canvas.IsPointerOverInteractive(p.Point), p.Expected) << p.Name;
    }

    // One condition is broken at a time and restored before the next, so a false result can be
    // traced to a single cause.
    button.SetInteractable(false);
    EXPECT_FALSE(canvas.IsPointerOverInteractive({250, 80})) << "a non-interactable button counted";
    button.SetInteractable(true);
    // Sits on the canvas node, above the button's parent chain, so the check covers a group that
    // is not on the button itself.
    auto& group = canvasNode.AddComponent<Engine::CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(canvas.IsPointerOverInteractive({250, 80})) << "a button under a non-interactable group counted";
    group.SetInteractable(true);
    button.SetEnabled(false);
    EXPECT_FALSE(canvas.IsPointerOverInteractive({250, 80})) << "a disabled button counted";
}

TEST_F(PointerOverInteractive, TakesScreenPixels) {
    canvas.SetScreenSize(2160, 3840); // two pixels per canvas unit
    AddImage(canvasNode, "Button", {100, 100, 50, 50}).GetNode().AddComponent<Engine::Button>();
    // Pixel 250 is unit 125, inside the button's 100..150. Pixel 125 is unit 62.5, outside it, but
    // would pass as a hit if it were not converted.
    EXPECT_TRUE(canvas.IsPointerOverInteractive({250, 250}));
    EXPECT_FALSE(canvas.IsPointerOverInteractive({125, 125})) << "screen pixels were taken as canvas units";
}

} // namespace
