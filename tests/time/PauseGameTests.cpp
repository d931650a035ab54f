/*
 * Checks what PauseGame raises when the application is paused and resumed. The tests pause the
 * headless driver, advance its wall clock without stepping a frame, resume, and compare the
 * signals recorded. They cover the order of the signals, the reported length, timers that follow
 * the wall clock, and a component that is destroyed, created late or left without a ticker.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "time/PauseGame.h"
#include "time/timer/TimeTimer.h"
#include "time/timer/TimerTicker.h"

namespace {

using Zelt::PauseGame;
using Zelt::Time::Timer::TimerTicker;
using Zelt::Time::Timer::TimeTimer;

// All three signals write into one list, so a test can check their order as well as their number.
class PauseGameTest : public testing::Test {
protected:
    void SetUp() override {
        _ticker.SetActive(true);
        _pause.PauseEnded().Add([this](double seconds) {
            _events.push_back("PauseEnded");
            _pausedFor.push_back(seconds);
        });
        _ticker.Tick().Add([this] { _events.push_back("Tick"); });
        _ticker.TimeTick().Add([this](float) { _events.push_back("TimeTick"); });
    }

    // Members are initialised in declaration order: the scene needs the driver, and the two
    // components need the scene.
    Engine::HeadlessDriver _driver;
    Engine::Scene& _scene = _driver.Scenes().CreateScene("Game");
    TimerTicker& _ticker = _scene.CreateNode("Ticker").AddComponent<TimerTicker>();
    PauseGame& _pause = _scene.CreateNode("Pause").AddComponent<PauseGame>();
    std::vector<std::string> _events;
    std::vector<double> _pausedFor;
};

TEST_F(PauseGameTest, ResumeReportsThePauseThenTicksOnce) {
    _driver.Pause(true);
    _driver.Clock().Advance(30);
    _driver.Pause(false);
    // TimeTick is recorded too, so its absence here shows that a resume raises Tick without
    // passing any frame time.
    EXPECT_EQ(_events, (std::vector<std::string>{"PauseEnded", "Tick"}));
    EXPECT_EQ(_pausedFor, std::vector<double>{30.0}) << "the wall-clock time away was misreported";

    _events.clear();
    _driver.Pause(false);
    EXPECT_TRUE(_events.empty()) << "a second resume reported a pause again";
}

TEST_F(PauseGameTest, ResumeWithoutPauseRaisesNothing) {
    _driver.Pause(false);
    EXPECT_TRUE(_events.empty());
}

TEST_F(PauseGameTest, RunningWallClockTimersCatchUpAtOnce) {
    TimeTimer bonus;
    bonus.Add(60);
    std::vector<double> left;
    bonus.Tick().Add([&](double seconds) { left.push_back(seconds); });

    _driver.Pause(true);
    _driver.Clock().Advance(20);
    _driver.Pause(false);
    // 60 s less the 20 s away leaves 40, and the single entry shows that the timer ticked once.
    EXPECT_EQ(left, std::vector<double>{40.0}) << "the timer must refresh on resume, before any frame";
}

TEST_F(PauseGameTest, StopsListeningWhenDestroyed) {
    // The `_pause` reference is dead from here on, so the test looks only at the recorded events.
    Engine::DestroyImmediate(_pause.GetNode());
    _driver.Pause(true);
    _driver.Pause(false);
    EXPECT_TRUE(_events.empty());
}

TEST(PauseGame, AResumeFromAPauseItDidNotSeeRaisesNothing) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Game");
    TimerTicker& ticker = scene.CreateNode("Ticker").AddComponent<TimerTicker>();
    int ticks = 0;
    ticker.Tick().Add([&] { ++ticks; });
    driver.Pause(true);
    // Created after the pause began, so it has no start time to measure from.
    PauseGame& pause = scene.CreateNode("Pause").AddComponent<PauseGame>();
    int pausesEnded = 0;
    pause.PauseEnded().Add([&](double) { ++pausesEnded; });
    driver.Pause(false);
    EXPECT_EQ(pausesEnded, 0);
    EXPECT_EQ(ticks, 0);
}

TEST(PauseGame, WithoutATickerOnlyReportsThePause) {
    Engine::HeadlessDriver driver;
    PauseGame& pause = driver.Scenes().CreateScene("Game").CreateNode("Pause").AddComponent<PauseGame>();
    std::vector<double> pausedFor;
    pause.PauseEnded().Add([&](double seconds) { pausedFor.push_back(seconds); });
    driver.Pause(true);
    driver.Clock().Advance(5);
    driver.Pause(false);
    EXPECT_EQ(pausedFor, std::vector<double>{5.0});
}

} // namespace
