/*
 * Checks how windows and the activity that counts the open ones stay in step: opening adds an
 * entry, closing takes one off, and Escape goes to the entry on top. SetUp builds the activity
 * before the windows and records what ActiveChanged passes. The tests then drive the windows by
 * method, click or key, and compare their states, the order of their events, the activity's count
 * and the recorded changes. The animations are instant, so most checks follow the call directly;
 * frames are stepped by hand only for destroyed windows and for the control's update.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "control/ControlUpdater.h"
#include "engine/core/Errors.h"
#include "engine/input/Key.h"
#include "support/ui/UiTestScene.h"
#include "ui/windows/StateWindow.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowActivity.h"
#include "ui/windows/animations/InstantWindowAnimation.h"

namespace {

using Strings = std::vector<std::string>;
using Zelt::UI::Windows::StateWindow;
using Zelt::UI::Windows::Window;
using Zelt::UI::Windows::WindowActivity;
using Zelt::UI::Windows::Animations::InstantWindowAnimation;

// Two windows A and B that open and close at once, a close button on each, and the activity
// with Escape closing windows.
class WindowStack : public UiTestScene::Fixture {
protected:
    WindowActivity* activity = nullptr;
    Window* a = nullptr;
    Window* b = nullptr;
    Engine::Button* closeA = nullptr;
    Engine::Button* closeB = nullptr;
    std::vector<bool> activeChanges;
    Engine::EventHandle activeHandle;

    void SetUp() override {
        Fixture::SetUp();
        Engine::Node& activityNode = scene.CreateNode("Windows");
        // The field is set while the node is inactive, so the activity first becomes active with
        // Escape closing already switched on.
        activityNode.SetActive(false);
        activity = &activityNode.AddComponent<WindowActivity>();
        Set(*activity, "_isCloseWindowForEsc", true);
        activityNode.SetActive(true);
        // Subscribed before any window opens, so the first recorded value belongs to the first
        // opening.
        activeHandle = activity->ActiveChanged().Add([this](bool active) { activeChanges.push_back(active); });

        a = &AddWindow<Window, InstantWindowAnimation>("A");
        closeA = &AddButton(a->GetNode(), "Close", {0, 0, 100, 100});
        Set(*a, "_closeButtons", Engine::DataValue::Array({PathOf(closeA->GetNode())}));
        b = &AddWindow<Window, InstantWindowAnimation>("B");
        // B's button starts at X 200 and A's ends at X 100, so a click on one cannot land on the
        // other.
        closeB = &AddButton(b->GetNode(), "Close", {200, 0, 100, 100});
        Set(*b, "_closeButtons", Engine::DataValue::Array({PathOf(closeB->GetNode())}));
        driver.Step(UiTestScene::Frame);
    }

    // The handler captures this and writes to activeChanges, so it has to go before the fixture
    // does.
    void TearDown() override { activity->ActiveChanged().Remove(activeHandle); }
};

TEST_F(WindowStack, OpenAndCloseGoThroughTheFourStatesAndEvents) {
    UiTestScene::WindowEvents events(*a);
    EXPECT_EQ(a->State(), StateWindow::Close) << "a window starts closed";

    a->Open();
    // With an instant animation both events come inside Open(), so the Opening state is already
    // past when the call returns.
    EXPECT_EQ(events.Seen, (Strings{"Opening", "Opened"}));
    EXPECT_EQ(a->State(), StateWindow::Open);
    EXPECT_TRUE(a->GetNode().ActiveSelf()) << "the animation shows the window's node";
    EXPECT_EQ(activity->Count(), 1u);

    Click(*closeA);
    EXPECT_EQ(events.Seen, (Strings{"Opening", "Opened", "Closing", "Closed"})) << "the close button closes it";
    EXPECT_EQ(a->State(), StateWindow::Close);
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    EXPECT_EQ(activity->Count(), 0u);
}

TEST_F(WindowStack, EscapeClosesOnlyTheTopWindowAndActiveChangedFollowsTheStack) {
    a->Open();
    b->Open();
    EXPECT_EQ(activity->Count(), 2u);
    EXPECT_TRUE(activity->IsActive());

    TapKey(Engine::Key::Escape);
    EXPECT_EQ(b->State(), StateWindow::Close) << "Escape closes the window opened last";
    EXPECT_EQ(a->State(), StateWindow::Open) << "and only that one";
    EXPECT_EQ(activity->Count(), 1u);

    TapKey(Engine::Key::Escape);
    EXPECT_EQ(a->State(), StateWindow::Close);
    EXPECT_FALSE(activity->IsActive());
    // Only the steps between 0 and 1 entries are announced. The count runs 0, 1, 2, 1, 0 here, and
    // the moves from 1 to 2 and back raise nothing.
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}))
        << "ActiveChanged is raised once when the first window opens and once when the last closes";

    TapKey(Engine::Key::Escape);
    EXPECT_EQ(activeChanges.size(), 2u) << "Escape with no window open does nothing";
}

TEST_F(WindowStack, ALockedTopWindowSwallowsEscapeAndItsCloseButton) {
    a->Open();
    b->Open();
    b->SetIsLocked(true);
    // Subscribed after B has opened, so anything recorded comes from the three attempts to close
    // it: key, button and direct call.
    UiTestScene::WindowEvents events(*b);

    TapKey(Engine::Key::Escape);
    Click(*closeB);
    b->Close();
    EXPECT_TRUE(events.Seen.empty()) << "a locked window neither closes nor raises anything";
    EXPECT_EQ(a->State(), StateWindow::Open) << "Escape must not reach the window below a locked one";
    EXPECT_EQ(activity->Count(), 2u);

    b->SetIsLocked(false);
    TapKey(Engine::Key::Escape);
    EXPECT_EQ(b->State(), StateWindow::Close);
    // A count of 1 also shows that the presses refused during the lock were not saved up to close
    // A as well.
    EXPECT_EQ(activity->Count(), 1u);
}

TEST_F(WindowStack, EscapeIsIgnoredUnlessTheActivityIsToldToCloseWindows) {
    // Changed on an activity that is already running, so the field must be read when the key
    // arrives and not copied at startup.
    Set(*activity, "_isCloseWindowForEsc", false);
    a->Open();
    TapKey(Engine::Key::Escape);
    EXPECT_EQ(a->State(), StateWindow::Open);
}

TEST_F(WindowStack, AWindowThatDoesNotCheckActivityLeavesTheStackAlone) {
    Set(*a, "_ckeckActivity", false);
    a->Open();
    EXPECT_EQ(activity->Count(), 0u);
    a->Close();
    EXPECT_EQ(activity->Count(), 0u);
    EXPECT_TRUE(activeChanges.empty());
}

// Entries are not made unique. The second Open() adds one although the window is open, and the
// second Close() takes one although it is already closed, so every opening needs its own closing
// before the activity goes inactive.
TEST_F(WindowStack, AWindowOpenedTwiceIsListedTwiceAndEachClosingTakesOneEntry) {
    a->Open();
    a->Open();
    EXPECT_EQ(activity->Count(), 2u);
    a->Close();
    EXPECT_EQ(activity->Count(), 1u);
    EXPECT_TRUE(activity->IsActive());
    a->Close();
    EXPECT_EQ(activity->Count(), 0u);
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}));
}

TEST_F(WindowStack, ClosingHandlersSubscribedBeforeOpeningStillCountTheClosingWindow) {
    std::vector<std::size_t> counts;
    // A count of 1 inside this handler means the entry is still listed: the activity takes it off
    // only after handlers that were added before the opening.
    const Engine::EventHandle handle = a->Closing().Add([&](Window&) { counts.push_back(activity->Count()); });
    a->Open();
    a->Close();
    a->Closing().Remove(handle);
    EXPECT_EQ(counts, (std::vector<std::size_t>{1u}));
}

TEST_F(WindowStack, ClearForgetsEveryWindowWithoutClosingAny) {
    a->Open();
    b->Open();
    activity->Clear();
    EXPECT_EQ(activity->Count(), 0u);
    EXPECT_FALSE(activity->IsActive());
    EXPECT_EQ(a->State(), StateWindow::Open);
    // B is still open and closes normally, but it has no entry left, so no second false is raised.
    b->Close();
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, false})) << "a forgotten window's closing changes nothing";
}

TEST_F(WindowStack, ADestroyedOpenWindowLeavesTheStack) {
    a->Open();
    b->Open();
    Engine::Destroy(b->GetNode());
    driver.Step(UiTestScene::Frame);
    EXPECT_EQ(activity->Count(), 1u) << "a destroyed window must not keep the game thinking it is open";
    Engine::Destroy(a->GetNode());
    driver.Step(UiTestScene::Frame);
    EXPECT_FALSE(activity->IsActive());
    EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}));
    // No expectation follows: the key press only has to pass without reaching a window that is
    // gone.
    TapKey(Engine::Key::Escape);
}

TEST_F(WindowStack, AWindowWithoutAnAnimationRefusesToOpen) {
    Engine::Node& node = AddWindowNode("Bare");
    Window& bare = node.AddComponent<Window>();
    UiTestScene::WindowEvents events(bare);
    // The refusal comes before any event, state change or new entry, so a failed Open() leaves
    // nothing to undo.
    EXPECT_THROW(bare.Open(), Engine::InvalidOperationError);
    EXPECT_TRUE(events.Seen.empty()) << "nothing is announced for a window that cannot move";
    EXPECT_EQ(bare.State(), StateWindow::Close);
    EXPECT_EQ(activity->Count(), 0u);
}

} // namespace

namespace {

TEST_F(WindowStack, MovementInputStandsStillWhileAWindowIsOpen) {
    auto& updater = scene.CreateNode("Control").AddComponent<Zelt::Control::ControlUpdater>();
    int updated = 0;
    int locked = 0;
    Engine::EventHandle onUpdated = updater.Updated().Add([&] { ++updated; });
    Engine::EventHandle onLocked = updater.LockUpdated().Add([&] { ++locked; });

    driver.Step(UiTestScene::Frame);
    // Each frame raises one of the two events, not both: frame 1 makes updated 1, frame 2 makes
    // locked 1, and frame 3 makes updated 2. It would be 3 if the locked frame had raised Updated
    // too.
    EXPECT_EQ(updated, 1) << "no window: the control moves";
    a->Open();
    driver.Step(UiTestScene::Frame);
    EXPECT_EQ(locked, 1) << "the scene's window activity must lock the control without being handed to it";
    a->Close();
    driver.Step(UiTestScene::Frame);
    EXPECT_EQ(updated, 2);

    // The handlers hold references to the local counters, so they are removed before those go out
    // of scope.
    updater.Updated().Remove(onUpdated);
    updater.LockUpdated().Remove(onLocked);
}

} // namespace
