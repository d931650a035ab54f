/*
 * Checks how a RectTransform turns anchors, pivot, position and size into a rectangle, and how it
 * follows its parent. A table of placements runs through one child of a 100 x 100 parent; the
 * other tests use insets, a size set under fixed anchors, and rects without such a parent.
 * Properties are set first and Rect() is read afterwards, in a space whose y grows upwards.
 * GoogleTest builds a new fixture for each test, so no test sees the values another one set.
 */
#include <gtest/gtest.h>

#include "support/engine/ui/UiTestSupport.h"

namespace {

using Engine::RectAxis;
using Engine::RectTransform;
using Engine::UiRect;
using Engine::Vector2;
using UiTests::Near;

struct PlacementCase {
    const char* Name;
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector2 AnchoredPosition;
    Vector2 SizeDelta;
    UiRect Expected; // inside a 100 x 100 parent at (0, 0)
};

// In the second row the anchor lies at (50, 50), the position moves the pivot to (55, 45), and a
// top-left pivot puts the lower corner at (55, 45 - 10) = (55, 35). Between split anchors
// SizeDelta is added to the anchored span: 100 - 30 = 70 wide in the third row.
const PlacementCase PlacementCases[] = {
    {"centered 20x10", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {40, 45, 20, 10}},
    {"centered anchor, top-left pivot, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {5, -5}, {20, 10}, {55, 35, 20, 10}},
    {"stretched with insets 10/5 and 20/15", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-5, -5}, {-30, -20}, {10, 5, 70, 80}},
    {"top-right corner, pivot in the corner", {1, 1}, {1, 1}, {1, 1}, {-4, -6}, {30, 20}, {66, 74, 30, 20}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {3, 7}, {10, 10}, {3, 7, 10, 10}},
    {"stretched across, 5 short of each side, above the middle",
     {0, 0.5f},
     {1, 0.5f},
     {0.5f, 0.5f},
     {0, 10},
     {-10, 20},
     {5, 50, 90, 20}},
};

class RectTransformPlacement : public UiTests::UiFixture {
protected:
    RectTransform& parent = AddRect(canvasNode, "Parent", {0, 0, 100, 100});
    // The child is created under the parent's node, so parent must stay declared before it.
    RectTransform& child = parent.GetNode().CreateChild("Child").AddComponent<RectTransform>();
};

TEST_F(RectTransformPlacement, AnchorsPivotPositionAndSizeGiveTheRect) {
    for (const PlacementCase& c : PlacementCases) {
        SCOPED_TRACE(c.Name);
        child.SetAnchors(c.AnchorMin, c.AnchorMax);
        child.SetPivot(c.Pivot);
        child.SetAnchoredPosition(c.AnchoredPosition);
        child.SetSizeDelta(c.SizeDelta);
        EXPECT_TRUE(Near(child.Rect(), c.Expected));
        EXPECT_NEAR(child.Width(), c.Expected.width, 1e-4f);
        EXPECT_NEAR(child.Height(), c.Expected.height, 1e-4f);
        // The insets are the distances of the corners from their anchors.
        const Vector2 min = child.OffsetMin();
        const Vector2 max = child.OffsetMax();
        // For the top-right row the left inset is 66 - 100 = -34 and the right one 96 - 100 = -4.
        EXPECT_NEAR(min.x, c.Expected.x - c.AnchorMin.x * 100, 1e-4f) << "left inset";
        EXPECT_NEAR(min.y, c.Expected.y - c.AnchorMin.y * 100, 1e-4f) << "bottom inset";
        EXPECT_NEAR(max.x, c.Expected.XMax() - c.AnchorMax.x * 100, 1e-4f) << "right inset";
        EXPECT_NEAR(max.y, c.Expected.YMax() - c.AnchorMax.y * 100, 1e-4f) << "top inset";
    }
}

TEST_F(RectTransformPlacement, InsetsMoveOneCornerAndStretchedRectsFollowTheParent) {
    child.SetAnchors({0, 0}, {1, 1});
    child.SetPivot({0.3f, 0.8f}); // an off-centre pivot must not leak into the insets
    child.SetOffsetMin({10, 5});
    child.SetOffsetMax({-20, -15});
    EXPECT_TRUE(Near(child.Rect(), {10, 5, 70, 80}));

    // Moving the top inset alone keeps the bottom-left corner.
    child.SetOffsetMax({-20, -40});
    EXPECT_TRUE(Near(child.Rect(), {10, 5, 70, 55}));

    // The insets stay as they are: 200 - 10 - 20 = 170 wide and 50 - 5 - 40 = 5 high.
    parent.SetSizeDelta({200, 50});
    EXPECT_TRUE(Near(child.Rect(), {10, 5, 170, 5})) << "the stretched child did not follow its parent";
    parent.SetAnchoredPosition({30, 40});
    EXPECT_TRUE(Near(child.Rect(), {40, 45, 170, 5})) << "the child did not move with its parent";
}

TEST_F(RectTransformPlacement, SizeWithCurrentAnchorsKeepsAnchorsAndPivot) {
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({0, 0});
    // The anchors span 100, so the width of 40 is centred on 50 and starts at 50 - 20 = 30.
    child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 40);
    EXPECT_TRUE(Near(child.Rect(), {30, 0, 40, 100})) << "a centred pivot keeps the centre";
    EXPECT_EQ(child.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(child.AnchorMax(), Vector2(1, 1));

    child.SetAnchors({0, 1}, {0, 1});
    child.SetPivot({0, 1});
    child.SetAnchoredPosition({0, 0});
    // Anchor and pivot meet at (0, 100), so the height extends downwards to 100 - 25 = 75.
    child.SetSizeWithCurrentAnchors(RectAxis::Vertical, 25);
    child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 60);
    EXPECT_TRUE(Near(child.Rect(), {0, 75, 60, 25})) << "a top-left pivot keeps the top-left corner";
}

TEST_F(RectTransformPlacement, TheCanvasNodeIsTheScreenAndALooseRectSitsAtTheOrigin) {
    EXPECT_TRUE(Near(canvasRect.Rect(), {0, 0, 1080, 1920}));
    Engine::Node& loose = scene.CreateNode("Loose");
    auto& rect = loose.AddComponent<RectTransform>();
    // The pivot was not set and is centred, so half the size lies on each side of the origin.
    rect.SetSizeDelta({10, 20});
    EXPECT_TRUE(Near(rect.Rect(), {-5, -10, 10, 20}));
}

} // namespace
