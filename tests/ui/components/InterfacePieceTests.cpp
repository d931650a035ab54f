/*
 * Exercises small interface components one by one on nodes built in code. Apart from one pure
 * layout calculation, a case creates a dormant node, adds the components, fills their private
 * fields by name, and only then wakes the node, so that a component never starts with empty
 * references. A field value of "." points at the node itself and "./Content" at a child. Step and
 * Run then let time pass, and the checks read the engine component that the tested piece drives.
 * The fixture clears the last opened address after every case, because that state is static and
 * outlives the nodes.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/ui/WidgetRig.h"
#include "ui/components/GridLayoutCustomizingSize.h"
#include "ui/components/LoadingAnimation.h"
#include "ui/components/ResetContentPosition.h"
#include "ui/components/ResetXContentPosition.h"
#include "ui/components/ResetYContentPosition.h"
#include "ui/components/SpriteAlphaComponent.h"
#include "ui/components/TextAlphaComponent.h"
#include "ui/components/UrlOpener.h"
#include "ui/components/VersionApplication.h"

namespace {

using WidgetRig::RecordingText;
using namespace Zelt::UI::Components;

class InterfacePieces : public WidgetRig::Fixture {
protected:
    void TearDown() override { Engine::UrlOpener::Reset(); }
};

// The expected numbers fit this rule: columns are the whole part of (width + spacing) / (cell +
// spacing), at least one, and the side is what remains after the gaps, divided by the columns. For
// 1000, 200 and 20 that is 1020 / 220, so 4 columns, and (1000 - 3 × 20) / 4 = 235. The last case
// has a step of zero, which must not end up as a division.
TEST(GridLayoutCustomizingSizeFit, FitsAsManyColumnsAsTheWidthHoldsAndSharesWhatIsLeft) {
    struct Case {
        float Width, Cell, Spacing;
        int Columns;
        float Side;
    };
    const Case cases[] = {
        {1000, 200, 20, 4, 235}, // 4 × 200 + 3 × 20 = 860: 140 left, 35 a column
        {420, 200, 20, 2, 200},  // an exact fit
        {150, 200, 20, 1, 150},  // narrower than one cell: one column, shrunk
        {1000, 0, 0, 1, 1000},   // nothing to step by
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " wide, cells " << c.Cell << ", spacing " << c.Spacing);
        const GridLayoutCustomizingSize::Fit fit = GridLayoutCustomizingSize::Calculate(c.Width, c.Cell, c.Spacing);
        EXPECT_EQ(fit.Columns, c.Columns);
        EXPECT_FLOAT_EQ(fit.CellSide, c.Side);
    }
}

TEST_F(InterfacePieces, GridLayoutCustomizingSizeSetsTheGridOnTheFirstFrame) {
    Engine::Node& node = Dormant("Grid");
    AddRect(node, {0, 0, 1000, 600});
    auto& grid = node.AddComponent<Engine::GridLayoutGroup>();
    // The height of 120 differs from the width on purpose of the check below: the result is 235 by
    // 235, worked out from the rect's width of 1000 and the cell's width of 200, so the old height
    // leaves no trace.
    grid.SetCellSize({200, 120});
    grid.SetSpacing({20, 20});
    auto& fitter = node.AddComponent<GridLayoutCustomizingSize>();
    Set(fitter, "_layoutGroup", ".");
    Wake(node);
    // Waking alone must leave the grid as it was; the constraint, the count and the cell size all
    // change in the step that follows.
    EXPECT_EQ(grid.GetConstraint(), Engine::GridLayoutGroup::Constraint::Flexible) << "not before the first frame";
    Step();
    EXPECT_EQ(grid.GetConstraint(), Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid.ConstraintCount(), 4);
    EXPECT_EQ(grid.CellSize(), Engine::Vector2(235, 235)) << "square cells";
}

TEST_F(InterfacePieces, LoadingAnimationTurnsInStepsAndCountsTwelveRound) {
    Engine::Node& node = Dormant("Loading");
    Engine::Node& panel = node.CreateChild("Spinner");
    auto& loading = node.AddComponent<LoadingAnimation>();
    SetRef(loading, "_animationPanel", panel);
    Set(loading, "_tickTime", 0.25);
    // The panel starts tilted, so the upright check after waking can pass only if enabling really
    // resets the rotation.
    panel.SetLocalRotation(Engine::Quaternion::Euler(0, 0, 45));
    Wake(node);
    EXPECT_LT(Engine::Quaternion::Angle(panel.LocalRotation(), Engine::Quaternion::Identity()), 0.01f)
        << "enabling puts the panel upright";

    // One tick time passes, so there is one tick: the count goes from 0 to 1 and the panel turns
    // by -30 degrees.
    Run(0.25);
    EXPECT_EQ(loading.TickCount(), 1);
    EXPECT_LT(Engine::Quaternion::Angle(panel.LocalRotation(), Engine::Quaternion::Euler(0, 0, -30)), 0.01f);
    // Twelve more ticks make thirteen in all. The count has thirteen values, 0 to 12, so it is
    // back at 0, while the panel has turned 13 × -30 = -390 degrees, which is the same pose as
    // -30. The rotation therefore runs on and does not return to upright when the count wraps.
    Run(0.25 * 12);
    EXPECT_EQ(loading.TickCount(), 0) << "the count runs 0 to 12 and starts again";
    EXPECT_LT(Engine::Quaternion::Angle(panel.LocalRotation(), Engine::Quaternion::Euler(0, 0, -30 * 13)), 0.01f);
}

// Both components point at the same content, so they are switched off in turn, and each turn
// scrolls the content away first. The x of 15 must survive, since only the scrolled y of 420 has
// to go back to 0.
TEST_F(InterfacePieces, ContentGoesBackToTheTopWhenTheListIsHidden) {
    Engine::Node& list = Dormant("List");
    Engine::RectTransform& content = AddRect(list.CreateChild("Content"), {15, 0, 300, 900});
    auto& reset = list.AddComponent<ResetContentPosition>();
    auto& resetY = list.AddComponent<ResetYContentPosition>();
    Set(reset, "_content", "./Content");
    Set(resetY, "_content", "./Content");
    Wake(list);

    for (Engine::Component* piece :
         {static_cast<Engine::Component*>(&reset), static_cast<Engine::Component*>(&resetY)}) {
        SCOPED_TRACE(piece->TypeInfo().Name);
        content.SetAnchoredPosition({15, 420});
        piece->SetEnabled(false);
        EXPECT_EQ(content.AnchoredPosition(), Engine::Vector2(15, 0));
        // Enabled again so that the other piece is tested with its neighbour in its usual state.
        piece->SetEnabled(true);
    }
    // The same reset can be asked for directly, without disabling anything.
    content.SetAnchoredPosition({15, 420});
    reset.ResetPosition();
    EXPECT_EQ(content.AnchoredPosition(), Engine::Vector2(15, 0));
}

// The view is 400 wide. Content of 1000 overhangs by 600, and half of that gives x = 300; content
// of 300 fits, so x = 0. Starting at -50, which is neither result, shows that both cases really
// move the content.
TEST_F(InterfacePieces, ResetXContentPositionCentresAWideListOneFrameAfterItShows) {
    struct Case {
        float ContentWidth;
        float X;
    };
    const Case cases[] = {{300, 0}, {1000, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ContentWidth);
        Engine::Node& node = Dormant("Scroll");
        AddRect(node, {0, 0, 400, 200});
        node.AddComponent<Engine::ScrollView>(); // its own rect is the view
        Engine::RectTransform& content = AddRect(node.CreateChild("Content"), {-50, 0, c.ContentWidth, 200});
        auto& reset = node.AddComponent<ResetXContentPosition>();
        Set(reset, "_scrollRect", ".");
        Set(reset, "_content", "./Content");
        Wake(node);
        EXPECT_EQ(content.AnchoredPosition().x, -50) << "not in the frame it shows";
        // The position is set a frame after waking, so code that reads it in the frame the list
        // appears still sees the old x.
        Step();
        EXPECT_EQ(content.AnchoredPosition().x, c.X);
        // Each case builds its own scroll node, and the previous one is removed so that the two do
        // not share the scene.
        Engine::DestroyImmediate(node);
    }
}

TEST_F(InterfacePieces, AlphaComponentsWorkRelativeToTheAlphaTheyStartedWith) {
    Engine::Node& node = Dormant("Faded");
    auto& sprite = node.AddComponent<Engine::SpriteRenderer>();
    sprite.SetColor(Engine::Color(1, 0.5f, 0, 0.8f));
    auto& text = node.AddComponent<Engine::Text>();
    text.SetColor(Engine::Color(0, 0, 0, 0.4f));
    auto& spriteAlpha = node.AddComponent<SpriteAlphaComponent>();
    auto& textAlpha = node.AddComponent<TextAlphaComponent>();
    Set(spriteAlpha, "_spriteRenderer", ".");
    Set(textAlpha, "_textComponent", ".");
    Wake(node);
    // Init comes after the colours are set, which makes 0.8 and 0.4 the base alphas. Later values
    // are multiplied by these: 0.8 × 0.5 = 0.4 for the sprite and 0.4 × 0.5 = 0.2 for the text.
    spriteAlpha.Init();
    textAlpha.Init();

    spriteAlpha.SetAlpha(0.5f);
    textAlpha.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(text.GetColor().a, 0.2f);
    EXPECT_FLOAT_EQ(sprite.GetColor().g, 0.5f) << "only the alpha changes";

    // The first fade would reach 0 after one second. Halfway through, a second fade of half a
    // second towards 1 begins, so both would end at the same moment; a first fade still running
    // would pull the alpha away from 0.8.
    spriteAlpha.Fade(0.0f, 1.0f);
    Run(0.5);
    spriteAlpha.Fade(1.0f, 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.8f) << "a new fade replaces the running one and ends at base × value";
    textAlpha.Fade(0.0f, 0.5f);
    // One frame lets the fade begin before SetAlpha interrupts it. The run that follows lasts as
    // long as the whole fade, so a fade left running would have brought the alpha to 0.
    Step();
    textAlpha.SetAlpha(1.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(text.GetColor().a, 0.4f) << "SetAlpha stops a running fade";
}

TEST_F(InterfacePieces, UrlOpenerOpensItsAddressOnClickAndReportsIt) {
    Engine::Node& node = Dormant("Privacy");
    Engine::Button& clickable = AddButton(node);
    // This is the component from Zelt::UI::Components; the engine's class of the same name is
    // written with its namespace and records what was opened.
    auto& opener = node.AddComponent<UrlOpener>();
    Set(opener, "_button", ".");
    Set(opener, "_url", "https://example.org/privacy");
    Wake(node);
    int opened = 0;
    opener.Opened().Add([&opened] { ++opened; });

    Click(clickable);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Engine::UrlOpener::LastOpened(), "https://example.org/privacy");

    // The capture has to exist before the refused click, so that the warning lands in it. The
    // address is changed after waking and still takes effect, which means that the component reads
    // the field at the click.
    Engine::LogCapture log;
    Set(opener, "_url", "mailto:someone@example.org");
    Click(clickable);
    EXPECT_EQ(opened, 1) << "a refused address raises nothing";
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(InterfacePieces, VersionApplicationWritesTheVersionWhenCreated) {
    Engine::Node& node = Dormant("Version");
    auto& text = node.AddComponent<RecordingText>();
    auto& version = node.AddComponent<VersionApplication>();
    Set(version, "_version", ".");
    // No write while dormant, so the text checked below can only come from waking the node.
    EXPECT_EQ(text.Writes, 0);
    Wake(node);
    EXPECT_EQ(text.Value, Engine::Application::Version());
}

} // namespace
