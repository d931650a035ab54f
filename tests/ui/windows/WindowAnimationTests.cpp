/*
 * Runs windows with five kinds of animation and checks scale, position, fade, blocker and events
 * at chosen moments of a move. Build makes a window with its blocker and panel and hands them to
 * the animation before the first opening. One parameterised test holds the rules that the four
 * timed animations share, and single tests cover what sets each kind apart. The moves advance as
 * frames are stepped, so a check depends on how much time has been run since the last Open or
 * Close.
 */
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Time.h"
#include "support/ui/UiTestScene.h"
#include "ui/windows/StateWindow.h"
#include "ui/windows/Window.h"
#include "ui/windows/animations/CenteredWindowAnimation.h"
#include "ui/windows/animations/EmergenceWindowAnimation.h"
#include "ui/windows/animations/InstantWindowAnimation.h"
#include "ui/windows/animations/RetractableWindowAnimation.h"
#include "ui/windows/animations/RightMoveWindowAnimation.h"

namespace {

using Strings = std::vector<std::string>;
using Zelt::UI::Windows::StateWindow;
using Zelt::UI::Windows::Window;
namespace Animations = Zelt::UI::Windows::Animations;

constexpr float Tolerance = 1e-3f;

// A window with a blocker, and a panel 400 wide and 300 high placed at (100, 50).
class WindowAnimation : public UiTestScene::Fixture {
public:
    // Public because the builders in MoveCases are lambdas outside the class that call Build on
    // the fixture. The pointers stay null until a test has built its window.
    Window* window = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::Node* blocker = nullptr;
    Engine::RectTransform* panel = nullptr;

    template <typename A>
    A& Build() {
        window = &AddWindow<Window, A>("Window");
        Engine::Node& node = window->GetNode();
        // Taken from the window's node and not added here, so AddWindow has to supply the canvas
        // group.
        group = node.GetComponent<Engine::CanvasGroup>();
        blocker = &AddRect(node, "Blocker", {0, 0, 1080, 1920}).GetNode();
        // Starts off, so when it is seen on later the animation must have switched it on.
        blocker->SetActive(false);
        panel = &AddRect(node, "Panel", {100, 50, 400, 300});
        A& animation = *node.GetComponent<A>();
        SetRef(animation, "_canvasGroup", node);
        SetRef(animation, "_blockPanel", *blocker);
        // The emergence animation is given no panel. One is still created for it, so the panel
        // pointer is valid after Build for every kind.
        if constexpr (!std::is_same_v<A, Animations::EmergenceWindowAnimation>) {
            SetRef(animation, "_mainPanel", panel->GetNode());
        }
        return animation;
    }
};

// Every animated window: opening shows the node with the blocker on and takes the animation's
// time; closing takes as long and hides the node; each event comes once; the blocker is off
// once a move is over.
struct MoveCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* Name;
    // Hides the animation's type, which lets a single table hold builders for different template
    // arguments.
    std::function<void(WindowAnimation&)> Build;
    // Length of one move in seconds; opening and closing each take this long.
    double Seconds;
};

class AnimatedWindows : public WindowAnimation, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(AnimatedWindows, OpenAndCloseTakeTheirTimeBehindTheBlocker) {
    const MoveCase& c = GetParam();
    c.Build(*this);
    UiTestScene::WindowEvents events(*window);

    window->Open();
    EXPECT_TRUE(window->GetNode().ActiveSelf()) << "the node is shown as opening starts";
    EXPECT_TRUE(blocker->ActiveSelf()) << "taps are caught while the window moves";
    EXPECT_NEAR(group->Alpha(), 0.0f, Tolerance) << "the window starts invisible";
    // Stops just short of the end and then runs the rest. For 0.2 s that is 0.17 s, still opening,
    // and then 0.03 s more to reach the full time.
    Run(c.Seconds - 0.03);
    EXPECT_EQ(window->State(), StateWindow::Opening) << "still opening shortly before the animation's time";
    Run(0.03);
    EXPECT_EQ(window->State(), StateWindow::Open) << "open after " << c.Seconds << " s";
    EXPECT_NEAR(group->Alpha(), 1.0f, Tolerance);
    EXPECT_FALSE(blocker->ActiveSelf()) << "the blocker goes off once the window is open";

    window->Close();
    EXPECT_TRUE(blocker->ActiveSelf());
    Run(c.Seconds - 0.03);
    EXPECT_TRUE(window->GetNode().ActiveSelf()) << "the node stays shown while it closes";
    Run(0.03);
    EXPECT_EQ(window->State(), StateWindow::Close);
    EXPECT_FALSE(window->GetNode().ActiveSelf()) << "the node is hidden at the end of closing";
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_NEAR(group->Alpha(), 0.0f, Tolerance);
    // One recorder covers both moves, so an event raised twice would make the list longer than
    // four and fail here.
    EXPECT_EQ(events.Seen, (Strings{"Opening", "Opened", "Closing", "Closed"}));
}

// Build sets no duration, so each number has to match the animation's own and must change along
// with it.
const MoveCase MoveCases[] = {
    {"Emergence", [](WindowAnimation& t) { t.Build<Animations::EmergenceWindowAnimation>(); }, 0.275},
    {"Centered", [](WindowAnimation& t) { t.Build<Animations::CenteredWindowAnimation>(); }, 0.2},
    {"Retractable", [](WindowAnimation& t) { t.Build<Animations::RetractableWindowAnimation>(); }, 0.2},
    {"RightMove", [](WindowAnimation& t) { t.Build<Animations::RightMoveWindowAnimation>(); }, 0.175},
};

// Gives readable names such as
// Kinds/AnimatedWindows.OpenAndCloseTakeTheirTimeBehindTheBlocker/Centered in place of an index.
INSTANTIATE_TEST_SUITE_P(Kinds, AnimatedWindows, ::testing::ValuesIn(MoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& testInfo) { return testInfo.param.Name; });

TEST_F(WindowAnimation, ACenteredWindowGrowsFromHalfSizePastFullAndSettles) {
    Build<Animations::CenteredWindowAnimation>();
    Engine::Node& panelNode = panel->GetNode();

    window->Open();
    // Compared exactly and before any frame, so Open() itself must set the starting scale.
    EXPECT_EQ(panelNode.LocalScale(), Engine::Vector3(0.5f, 0.5f, 0.0f)) << "opening starts from half size";
    float largest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) { // 0.2 s
        driver.Step(UiTestScene::Frame);
        // The peak lies inside the move and would be missed by a check at the end, so every frame
        // is sampled. A frame need not fall right on the peak, hence the wider tolerance: 1.045 to
        // 1.055 passes.
        largest = std::max(largest, panelNode.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.05f, 0.005f) << "the panel overshoots to 1.05";
    EXPECT_NEAR(panelNode.LocalScale().x, 1.0f, Tolerance) << "and settles at full size within 0.2 s";
    EXPECT_EQ(window->State(), StateWindow::Open);
    EXPECT_FALSE(blocker->ActiveSelf());

    window->Close();
    Run(0.2);
    EXPECT_NEAR(panelNode.LocalScale().x, 0.5f, Tolerance) << "closing shrinks the panel back to half size";
}

TEST_F(WindowAnimation, ACenteredWindowCannotBeClosedInstantly) {
    Build<Animations::CenteredWindowAnimation>();
    window->Open();
    Run(0.2);
    // This kind supports only the timed Close(). The window is fully open by now, so the error
    // cannot be blamed on a move still running.
    EXPECT_THROW(window->InstanceClose(), Engine::NotImplementedError);
}

TEST_F(WindowAnimation, ARetractableWindowRisesByItsHeightAndSinksWithInQuadEasing) {
    Build<Animations::RetractableWindowAnimation>();
    panel->SetAnchoredPosition({100, 50});

    window->Open();
    EXPECT_EQ(panel->AnchoredPosition(), Engine::Vector2(0, 0)) << "it starts at X 0 and its hidden Y, 0";
    Run(0.2);
    EXPECT_NEAR(panel->AnchoredPosition().y, 300.0f, Tolerance) << "it rises by its own height";

    window->Close();
    // In-quad progress is the square of the time share: 0.1 s of 0.2 s is 0.5, which gives 0.25.
    // The panel has sunk 75 of its 300 and the alpha has dropped from 1 to 0.75.
    Run(0.1);
    // Half way with in-quad easing: a quarter of the way.
    EXPECT_NEAR(panel->AnchoredPosition().y, 225.0f, 1.0f);
    EXPECT_NEAR(group->Alpha(), 0.75f, 0.01f) << "the fade eases in the same way";
    Run(0.1);
    EXPECT_NEAR(panel->AnchoredPosition().y, 0.0f, Tolerance);

    window->Open();
    Run(0.2);
    // X is moved to 30 because opening leaves it at 0, where a kept X and a reset one would look
    // the same.
    panel->SetAnchoredPosition({30, 300});
    window->InstanceClose();
    EXPECT_EQ(panel->AnchoredPosition(), Engine::Vector2(30, 0)) << "an instant close drops the panel, keeping X";
    EXPECT_FALSE(window->GetNode().ActiveSelf());
    EXPECT_EQ(window->State(), StateWindow::Close);
}

TEST_F(WindowAnimation, ARightMoveWindowSlidesInByItsWidthAtItsOwnHeight) {
    Build<Animations::RightMoveWindowAnimation>();

    window->Open();
    // X starts at the panel's width, 400, and the slide ends at X 0, not at the 100 where the
    // panel was placed. Only Y is kept from the layout.
    EXPECT_EQ(panel->AnchoredPosition(), Engine::Vector2(400, 50)) << "it starts one width to the right";
    Run(0.175);
    EXPECT_NEAR(panel->AnchoredPosition().x, 0.0f, Tolerance);
    EXPECT_NEAR(panel->AnchoredPosition().y, 50.0f, Tolerance);

    // Y is changed from 50 to 70 while the window is open, so the instant close must use the
    // present Y and not one remembered from opening.
    panel->SetAnchoredPosition({0, 70});
    window->InstanceClose();
    EXPECT_EQ(panel->AnchoredPosition(), Engine::Vector2(400, 70)) << "an instant close moves it out, keeping Y";
    EXPECT_NEAR(group->Alpha(), 0.0f, Tolerance);
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(WindowAnimation, AnEmergingWindowClosedInstantlyIsGoneAtOnce) {
    Build<Animations::EmergenceWindowAnimation>();
    UiTestScene::WindowEvents events(*window);
    window->Open();
    Run(0.3);
    // The checks follow without a frame, so Closing, Closed and the hidden node must all come from
    // this one call.
    window->InstanceClose();
    EXPECT_EQ(events.Seen, (Strings{"Opening", "Opened", "Closing", "Closed"}));
    EXPECT_FALSE(window->GetNode().ActiveSelf());
    EXPECT_NEAR(group->Alpha(), 0.0f, Tolerance);
}

// Closing while the window is still opening stops the opening move: the window never reports
// that it opened and ends closed and hidden, whatever the two tweens would have done together.
TEST_F(WindowAnimation, ClosingWhileOpeningCancelsTheOpening) {
    Build<Animations::EmergenceWindowAnimation>();
    UiTestScene::WindowEvents events(*window);
    window->Open();
    Run(0.1);
    window->Close();
    // Longer than the 0.175 s left of the opening and the 0.275 s of a whole closing, so an
    // opening move that had survived would have reported Opened by now.
    Run(0.5);
    EXPECT_EQ(events.Seen, (Strings{"Opening", "Closing", "Closed"}));
    EXPECT_EQ(window->State(), StateWindow::Close);
    EXPECT_FALSE(window->GetNode().ActiveSelf());
    EXPECT_NEAR(group->Alpha(), 0.0f, Tolerance);
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(WindowAnimation, MovesRunOnGameTime) {
    Build<Animations::EmergenceWindowAnimation>();
    Engine::Time::SetTimeScale(0.5f);
    window->Open();
    // At half speed 0.3 s gives 0.15 s of game time, less than the 0.275 s needed. The second run
    // brings it to 0.3 s, which is enough.
    Run(0.3);
    EXPECT_EQ(window->State(), StateWindow::Opening) << "at half speed 0.3 s of real time is not enough";
    Run(0.3);
    EXPECT_EQ(window->State(), StateWindow::Open);
    // The time scale is static and not part of the window, so the test puts it back itself.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(WindowAnimation, AnInstantWindowShowsAndHidesItsNodeAtOnce) {
    // Build is skipped because this test wires no canvas group, blocker or panel; those pointers
    // stay null here.
    window = &AddWindow<Window, Animations::InstantWindowAnimation>("Instant");
    window->Open();
    EXPECT_TRUE(window->GetNode().ActiveSelf());
    EXPECT_EQ(window->State(), StateWindow::Open);
    window->InstanceClose();
    EXPECT_FALSE(window->GetNode().ActiveSelf());
    EXPECT_EQ(window->State(), StateWindow::Close);
}

} // namespace
