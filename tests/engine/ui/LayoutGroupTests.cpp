/*
 * Gives layout groups children with known preferred sizes, runs the canvas layout and compares the
 * resulting rects with positions worked out by hand. AddChild records each child it makes, and
 * ExpectRects compares that record with the expected rects index by index. Changing a group's
 * settings is followed by another canvas.Layout() before rects are read again. Rects are measured
 * from the bottom-left, so a first row or a top child has the largest y.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/engine/ui/UiTestSupport.h"

namespace {

using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::UiRect;
using UiTests::Near;

class Layout : public UiTests::UiFixture {
protected:
    // Children start somewhere else and with another size, so that results cannot be leftovers.
    RectTransform& AddChild(RectTransform& parent, float preferredWidth, float preferredHeight) {
        RectTransform& child = AddRect(parent.GetNode(), "Child", {500, 500, 20, 20});
        // The layout element carries the preferred size, while the rect keeps its 20 x 20 until a
        // group that controls sizes overrides it.
        auto& element = child.GetNode().AddComponent<Engine::LayoutElement>();
        element.SetPreferredWidth(preferredWidth);
        element.SetPreferredHeight(preferredHeight);
        children.push_back(&child);
        return child;
    }

    void ExpectRects(const std::vector<UiRect>& expected) {
        // Guards the indexing below. A fatal assertion leaves just this helper, so the calling
        // test still carries on.
        ASSERT_EQ(children.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(Near(children[i]->Rect(), expected[i])) << "child " << i;
        }
    }

    // Holds the children in the order they were added, which is the order of the expected rects. A
    // test that starts a second set of children has to clear it first.
    std::vector<RectTransform*> children;
};

struct HorizontalCase {
    const char* Name;
    TextAnchor Alignment;
    // Applied to width and height alike.
    bool ControlSize;
    bool ForceExpandWidth;
    std::vector<UiRect> Expected;
};

// A 200 x 50 row with padding 10 left and right, 5 top and bottom, spacing 4, and children that
// prefer 30, 40 and 50 wide by 20 high (their current size is 20 x 20).
const HorizontalCase HorizontalCases[] = {
    {"controlled, upper left",
     TextAnchor::UpperLeft,
     true,
     false,
     {{10, 25, 30, 20}, {44, 25, 40, 20}, {88, 25, 50, 20}}},
    {"controlled, middle centre: 52 spare, half before",
     TextAnchor::MiddleCenter,
     true,
     false,
     {{36, 15, 30, 20}, {70, 15, 40, 20}, {114, 15, 50, 20}}},
    {"controlled, lower right",
     TextAnchor::LowerRight,
     true,
     false,
     {{62, 5, 30, 20}, {96, 5, 40, 20}, {140, 5, 50, 20}}},
    {"controlled and expanded: each grows by a third of 52",
     TextAnchor::UpperLeft,
     true,
     true,
     {{10, 25, 30 + 52.0f / 3, 20},
      {44 + 52.0f / 3, 25, 40 + 52.0f / 3, 20},
      {88 + 104.0f / 3, 25, 50 + 52.0f / 3, 20}}},
    {"uncontrolled and expanded: current sizes in widened slots",
     TextAnchor::UpperLeft,
     false,
     true,
     {{10, 25, 20, 20}, {34 + 112.0f / 3, 25, 20, 20}, {58 + 224.0f / 3, 25, 20, 20}}},
};

// The padded width is 180; preferred widths of 120 and two gaps of 4 use 128, leaving 52 spare.
// Centring starts at 10 + 26 = 36. Uncontrolled children use 60 + 8, leaving 112, so each slot
// widens by 112 / 3 while the child in it stays 20 wide. Vertically, upper is 50 - 5 - 20 = 25,
// middle is 15 and lower is 5.
TEST_F(Layout, HorizontalGroupPlacesChildrenLeftToRight) {
    for (const HorizontalCase& c : HorizontalCases) {
        SCOPED_TRACE(c.Name);
        Engine::Node& holder = canvasNode.CreateChild(c.Name);
        RectTransform& row = AddRect(holder, "Row", {0, 0, 200, 50});
        auto& group = row.GetNode().AddComponent<Engine::HorizontalLayoutGroup>();
        group.SetPadding({10, 10, 5, 5});
        group.SetSpacing(4);
        group.SetChildAlignment(c.Alignment);
        group.SetChildControlWidth(c.ControlSize);
        group.SetChildControlHeight(c.ControlSize);
        group.SetChildForceExpandWidth(c.ForceExpandWidth);
        // The earlier case's children still exist under their own holder; without this the count
        // would no longer match the three expected rects.
        children.clear();
        AddChild(row, 30, 20);
        AddChild(row, 40, 20);
        AddChild(row, 50, 20);
        canvas.Layout();
        ExpectRects(c.Expected);
        holder.SetActive(false); // out of the way of the next case
    }
}

TEST_F(Layout, VerticalGroupStacksTopDownSkippingIgnoredAndInactiveChildren) {
    RectTransform& column = AddRect(canvasNode, "Column", {0, 0, 100, 200});
    auto& group = column.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    group.SetPadding({5, 5, 10, 10});
    group.SetSpacing(6);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(true);
    AddChild(column, 10, 30);
    RectTransform& ignored = AddChild(column, 10, 99);
    ignored.GetNode().GetComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    RectTransform& hidden = AddChild(column, 10, 99);
    hidden.GetNode().SetActive(false);
    // A text sizes itself: 4 code points at size 10 are 20 wide and 10 high.
    RectTransform& label = AddRect(column.GetNode(), "Label", {500, 500, 20, 20});
    label.GetNode().AddComponent<Engine::Text>().SetText("Milk");
    label.GetNode().GetComponent<Engine::Text>()->SetFontSize(10);
    // Turned off for the first pass so that the children show their preferred widths; it comes
    // back on further down.
    group.SetChildForceExpandWidth(false);
    AddChild(column, 60, 40);

    canvas.Layout();
    // Below the top padding the column starts at 190, so the first child sits at 190 - 30 = 160.
    // The text follows at 160 - 6 - 10 = 144 and the last child at 144 - 6 - 40 = 98. The ignored
    // and hidden children take up neither height nor spacing.
    EXPECT_TRUE(Near(children[0]->Rect(), {5, 160, 10, 30}));
    EXPECT_TRUE(Near(ignored.Rect(), {500, 500, 20, 20})) << "a child that ignores layout was moved";
    EXPECT_TRUE(Near(hidden.Rect(), {500, 500, 20, 20})) << "an inactive child was moved";
    EXPECT_TRUE(Near(label.Rect(), {5, 144, 20, 10})) << "the text was not given its preferred size";
    // Index 3, because the ignored and hidden children are recorded too, while the label was made
    // with AddRect and is not.
    EXPECT_TRUE(Near(children[3]->Rect(), {5, 98, 60, 40}));

    group.SetChildForceExpandWidth(true);
    canvas.Layout();
    // The new width is the column's 100 less 5 of padding on either side.
    EXPECT_TRUE(Near(children[3]->Rect(), {5, 98, 90, 40})) << "forced expansion across the column";
}

TEST_F(Layout, GridFillsRowsOfCellsFromTheTopLeft) {
    RectTransform& area = AddRect(canvasNode, "Grid", {0, 0, 200, 200});
    auto& grid = area.GetNode().AddComponent<Engine::GridLayoutGroup>();
    grid.SetPadding({10, 10, 10, 10});
    grid.SetCellSize({40, 30});
    grid.SetSpacing({5, 8});
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    for (int i = 0; i < 5; ++i) {
        AddChild(area, 1, 1); // preferred sizes do not matter in a grid
    }
    canvas.Layout();
    // The first row's bottom is 200 - 10 - 30 = 160 and the second's is 160 - 8 - 30 = 122.
    // Columns step by 40 + 5.
    ExpectRects({{10, 160, 40, 30}, {55, 160, 40, 30}, {100, 160, 40, 30}, {10, 122, 40, 30}, {55, 122, 40, 30}});

    // Flexible: as many 40-wide columns 5 apart as fit in 180.
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::Flexible);
    // Four columns need 4 × 40 + 3 × 5 = 175; a fifth would need 220.
    EXPECT_EQ(grid.ColumnCount(5), 4);
    canvas.Layout();
    ExpectRects({{10, 160, 40, 30}, {55, 160, 40, 30}, {100, 160, 40, 30}, {145, 160, 40, 30}, {10, 122, 40, 30}});

    // The used block (3 columns: 130 x 68) centred in the padded 180 x 180.
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
    canvas.Layout();
    // Half the spare space is 25 across and 56 down, giving x = 10 + 25 and y = 190 - 56 - 30. The
    // block moves as a whole: the last child is in the second column at 35 + 45 = 80, so the short
    // second row is not centred by itself.
    EXPECT_TRUE(Near(children[0]->Rect(), {35, 104, 40, 30}));
    EXPECT_TRUE(Near(children[4]->Rect(), {80, 66, 40, 30}));
}

TEST_F(Layout, RunsBeforeHitTestsAndDrawing) {
    RectTransform& row = AddRect(canvasNode, "Row", {0, 0, 200, 50});
    row.GetNode().AddComponent<Engine::HorizontalLayoutGroup>().SetChildControlWidth(true);
    RectTransform& child = AddChild(row, 30, 20);
    child.GetNode().AddComponent<Engine::Image>();
    // Not laid out yet: the child is still at (500, 500).
    EXPECT_TRUE(canvas.Raycast({10, 40}) == nullptr);
    // Called for its layout pass. The answer is false either way, since the child is a plain image
    // without a control; the raycast after it shows that the child has moved under the point.
    EXPECT_FALSE(canvas.IsPointerOverInteractive({10, 40}));
    EXPECT_TRUE(canvas.Raycast({10, 40}) != nullptr) << "IsPointerOverInteractive did not lay out first";
}

} // namespace
