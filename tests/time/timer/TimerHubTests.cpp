#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "time/timer/ITimer.h"
#include "time/timer/ProgressTimer.h"
#include "time/timer/TimeTimer.h"
#include "time/timer/TimerHub.h"
#include "time/timer/TimerTicker.h"

namespace {

using Zelt::Time::Timer::ITimer;
using Zelt::Time::Timer::ProgressTimer;
using Zelt::Time::Timer::TimerHub;
using Zelt::Time::Timer::TimerTicker;
using Zelt::Time::Timer::TimeTimer;

constexpr double Frame = 0.05;
constexpr double Period = 10.0;

// Both kinds of timer, started for Period seconds. A wall-clock timer counts every second that
// passed, ticked or not; a progress timer only the ticked ones.
struct TimerKind {
    const char* name;
    bool countsUntickedTime;
    std::function<std::unique_ptr<ITimer>()> start;
};

const TimerKind Kinds[] = {
    {"TimeTimer", true,
     []() -> std::unique_ptr<ITimer> {
         auto timer = std::make_unique<TimeTimer>();
         timer->Add(Period);
         return timer;
     }},
    {"ProgressTimer", false,
     []() -> std::unique_ptr<ITimer> {
         auto timer = std::make_unique<ProgressTimer>();
         timer->Start(Period);
         return timer;
     }},
};

// The game scene's ticker, switched on as the world entry point does once the world is built.
TimerTicker& AddTicker(Engine::HeadlessDriver& driver, const char* sceneName) {
    TimerTicker& ticker = driver.Scenes().CreateScene(sceneName).CreateNode("Ticker").AddComponent<TimerTicker>();
    ticker.SetActive(true);
    return ticker;
}

struct TickCount {
    int ticks = 0;
    explicit TickCount(ITimer& timer) : _timer(timer) {
        _handle = timer.Tick().Add([this](double) { ++ticks; });
    }
    ~TickCount() { _timer.Tick().Remove(_handle); }
    TickCount(const TickCount&) = delete;
    TickCount& operator=(const TickCount&) = delete;

private:
    ITimer& _timer;
    Engine::EventHandle _handle;
};

// The game state, with its timers, is loaded before the game scene and its ticker exist.
TEST(TimerHub, TimersStartedBeforeTheTickerExistsTickFromItOncePerFrameAndRunOut) {
    for (const TimerKind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Engine::HeadlessDriver driver;
        std::unique_ptr<ITimer> timer = kind.start();
        TickCount count(*timer);
        driver.StepFrames(20, Frame); // 1 s with no ticker at all
        EXPECT_EQ(count.ticks, 0);

        AddTicker(driver, "Game");
        driver.StepFrames(40, Frame); // 2 s ticked
        EXPECT_EQ(count.ticks, 40) << "a timer built before the ticker must tick once per frame";
        EXPECT_NEAR(timer->LeftTime(), Period - 2.0 - (kind.countsUntickedTime ? 1.0 : 0.0), 1e-4);

        driver.RunFor(Period, Frame);
        EXPECT_FALSE(timer->IsActive()) << "the timer never ran out";
        EXPECT_EQ(TimerHub::Instance().Tick().Count() + TimerHub::Instance().TimeTick().Count(), 0u)
            << "a timer that ran out still listens";
    }
}

// A scene reload destroys the ticker with its scene and brings a new one; the timers live on.
TEST(TimerHub, TimersKeepTickingWhenANewTickerReplacesTheOld) {
    for (const TimerKind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Engine::HeadlessDriver driver;
        Engine::Scene& first = driver.Scenes().CreateScene("First");
        first.CreateNode("Ticker").AddComponent<TimerTicker>().SetActive(true);
        std::unique_ptr<ITimer> timer = kind.start();
        TickCount count(*timer);
        driver.StepFrames(20, Frame);
        ASSERT_EQ(count.ticks, 20);

        driver.Scenes().Unload(first);
        driver.StepFrames(20, Frame); // between the scenes nothing ticks
        EXPECT_EQ(count.ticks, 20);

        AddTicker(driver, "Second");
        driver.StepFrames(20, Frame);
        EXPECT_EQ(count.ticks, 40) << "the new ticker must drive the old timers, once per frame";
        EXPECT_NEAR(timer->LeftTime(), Period - 2.0 - (kind.countsUntickedTime ? 1.0 : 0.0), 1e-4);
    }
}

} // namespace
