/*
 * Checks the application-wide state that a HeadlessDriver sets up, changes and clears: playing,
 * pause, focus, quit requests and the clock. Application, Time and Clock are reached through
 * static calls, so the lifetime of the driver in each test decides what they report. Small
 * components observe from inside the frame loop and at shutdown, while event handlers record what
 * is raised.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

// Records whether the application counted as playing while it was being torn down.
class PlayWatcher : public Engine::Component {
public:
    // Keeps a reference to the caller's flag because the component is gone by the time the test
    // reads the answer.
    explicit PlayWatcher(bool& playingAtDestroy) : _playingAtDestroy(playingAtDestroy) {}
    void OnDestroy() override { _playingAtDestroy = Engine::Application::IsPlaying(); }

private:
    bool& _playingAtDestroy;
};

// Asks to quit in its second Update. The comparison is with exactly 2, so further updates would
// raise the count without asking again, and a driver that ran on would be found out by Updates.
class QuitInUpdate : public Engine::Component {
public:
    int Updates = 0;
    void Update() override {
        if (++Updates == 2) {
            Engine::Application::Quit();
        }
    }
};

TEST(Application, IsPlayingWhileARuntimeRunsButNotDuringItsShutdown) {
    EXPECT_FALSE(Engine::Application::IsPlaying());
    // Starts as true, so the check after the block also fails if OnDestroy was not called.
    bool playingAtDestroy = true;
    {
        Engine::HeadlessDriver driver;
        EXPECT_TRUE(Engine::Application::IsPlaying());
        driver.Scenes().CreateScene("Test").CreateNode("N").AddComponent<PlayWatcher>(playingAtDestroy);
    }
    EXPECT_FALSE(playingAtDestroy);
    EXPECT_FALSE(Engine::Application::IsPlaying());
}

TEST(Application, PauseAndFocusAreRaisedOnlyOnARealChange) {
    Engine::HeadlessDriver driver;
    std::vector<bool> pauses;
    std::vector<bool> focus;
    // The handlers refer to vectors that are declared after the driver and so destroyed before it;
    // that is why they are removed by hand below.
    const auto pauseHandle = Engine::Application::PauseChanged().Add([&](bool p) { pauses.push_back(p); });
    const auto focusHandle = Engine::Application::FocusChanged().Add([&](bool f) { focus.push_back(f); });
    // A new runtime is not paused and has focus, so this call and the first Focus(true) change
    // nothing. The repeated Pause(true) is dropped as well, which leaves true, false for pause and
    // false, true for focus.
    driver.Pause(false);
    driver.Pause(true);
    driver.Pause(true);
    EXPECT_TRUE(Engine::Application::IsPaused());
    driver.Pause(false);
    driver.Focus(true);
    driver.Focus(false);
    driver.Focus(true);
    Engine::Application::PauseChanged().Remove(pauseHandle);
    Engine::Application::FocusChanged().Remove(focusHandle);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST(Application, QuitIsRaisedOnceAndStopsTheHeadlessRun) {
    Engine::HeadlessDriver driver;
    int quitting = 0;
    const auto handle = Engine::Application::Quitting().Add([&] { ++quitting; });
    auto& quitter = driver.Scenes().CreateScene("Test").CreateNode("N").AddComponent<QuitInUpdate>();
    driver.StepFrames(10);
    // A second request after the run has ended must not raise Quitting again.
    Engine::Application::Quit();
    Engine::Application::Quitting().Remove(handle);
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_EQ(quitter.Updates, 2) << "the driver must stop after the frame that asked to quit";
}

TEST(Application, ANewRuntimeStartsWithoutAQuitRequest) {
    {
        Engine::HeadlessDriver driver;
        // The request is made in a runtime that ends with this block, so the next driver would
        // reveal a flag carried over in static state.
        Engine::Application::Quit();
    }
    Engine::HeadlessDriver driver;
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    EXPECT_FALSE(Engine::Application::IsPaused());
    EXPECT_TRUE(Engine::Application::IsFocused());
}

TEST(HeadlessDriver, TheFakeClockMovesWithTheFrames) {
    const Engine::DateTime start = Engine::DateTime::FromDate(2026, 3, 1, 8, 0, 0, Engine::DateTimeKind::Utc);
    // The second argument is the local time offset in seconds: 3600 turns 8:00 UTC into the 9 that
    // Now().Hour() gives below.
    Engine::HeadlessDriver driver(start, 3600);
    EXPECT_EQ(&Engine::Clock::Current(), &driver.Clock());
    driver.RunFor(3.0);
    EXPECT_EQ(Engine::Time::FrameCount(), 180) << "3 s of 60 fps frames";
    EXPECT_NEAR(Engine::Clock::Current().UtcNow().SecondsSince(start), 3.0, 1e-6);
    EXPECT_EQ(Engine::Clock::Current().Now().Hour(), 9);
    // Two frames of half a second add 1 s to the 3 s already run, hence 4.
    driver.StepFrames(2, 0.5);
    EXPECT_NEAR(driver.Clock().UtcNow().SecondsSince(start), 4.0, 1e-6);
    EXPECT_DOUBLE_EQ(Engine::Time::UnscaledTime(), Engine::Time::RealtimeSinceStartup());
}

} // namespace
