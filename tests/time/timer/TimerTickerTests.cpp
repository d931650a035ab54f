/*
 * Checks when a ticker raises its two events and how much time it reports. The ticker gathers
 * frame time while it is active and, once its interval is reached, raises Tick and then TimeTick
 * with the time gathered. A TickLog records both events while the driver steps frames of a chosen
 * length.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/time/timer/TickerScene.h"
#include "time/timer/TimerTicker.h"

namespace {

using TimerTests::TickerScene;
using Zelt::Time::Timer::TimerTicker;

// Records the ticker's two events in the order they come.
struct TickLog {
    std::vector<std::string> order;
    std::vector<float> carried;

    // The handlers capture this and are not removed, so a log must stay where it was built and
    // live as long as its ticker can still tick.
    explicit TickLog(TimerTicker& ticker) {
        ticker.Tick().Add([this] { order.push_back("Tick"); });
        ticker.TimeTick().Add([this](float elapsed) {
            order.push_back("TimeTick");
            carried.push_back(elapsed);
        });
    }
};

// The expected list holds one entry for each tick, so its size is also the expected number of
// ticks, and an empty list means none.
struct RhythmCase {
    const char* name;
    float interval;
    double frameDelta;
    int frames;
    std::vector<float> expectCarried;
};

TEST(TimerTicker, TicksAtMostOncePerFrameAndNoOftenerThanItsInterval) {
    const RhythmCase cases[] = {
        {"one long frame", 0.05f, 0.2, 1, {0.2f}},
        {"every frame at the interval", 0.05f, 0.05, 3, {0.05f, 0.05f, 0.05f}},
        {"short frames gather", 0.05f, 0.02, 7, {0.06f, 0.06f}},
        {"too short to tick", 0.05f, 0.01, 4, {}},
        {"a longer interval", 0.5f, 0.2, 6, {0.6f, 0.6f}},
    };
    // With frames of 0.02 s and an interval of 0.05 s, the third frame brings the sum to 0.06,
    // which is carried whole. Seven frames give two such ticks and leave 0.02 s waiting. A frame
    // of 0.2 s spans four intervals but still gives one tick that carries it all.
    for (const RhythmCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::HeadlessDriver driver;
        Engine::Scene& scene = driver.Scenes().CreateScene("Ticker");
        TimerTicker& ticker = scene.CreateNode("Ticker").AddComponent<TimerTicker>(c.interval);
        ticker.SetActive(true);
        TickLog log(ticker);

        driver.StepFrames(c.frames, c.frameDelta);
        // Has to end the test on a mismatch, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(log.carried.size(), c.expectCarried.size());
        for (std::size_t i = 0; i < c.expectCarried.size(); ++i) {
            EXPECT_NEAR(log.carried[i], c.expectCarried[i], 1e-6) << "tick " << i << " carried the wrong time";
        }
    }
}

TEST(TimerTicker, RaisesTickBeforeTimeTick) {
    TickerScene world;
    TickLog log(world.ticker);
    world.driver.StepFrames(2, 0.05);
    EXPECT_EQ(log.order, (std::vector<std::string>{"Tick", "TimeTick", "Tick", "TimeTick"}));
}

TEST(TimerTicker, StartsOffUntilSwitchedOn) {
    Engine::HeadlessDriver driver;
    TimerTicker& ticker = driver.Scenes().CreateScene("Ticker").CreateNode("Ticker").AddComponent<TimerTicker>();
    TickLog log(ticker);
    EXPECT_FALSE(ticker.IsActive()) << "a new ticker must wait for the world to be built";
    driver.StepFrames(10, 0.1);
    EXPECT_TRUE(log.order.empty()) << "ticked before being switched on";
}

TEST(TimerTicker, KeepsWhatItGatheredWhileOff) {
    TickerScene world;
    TickLog log(world.ticker);
    world.driver.Step(0.03);
    world.ticker.SetActive(false);
    // These 0.5 s must not be gathered. Only the 0.03 s before and the 0.03 s after count, and
    // their sum of 0.06 passes the interval.
    world.driver.StepFrames(5, 0.1);
    world.ticker.SetActive(true);
    world.driver.Step(0.03);
    EXPECT_EQ(log.carried, std::vector<float>{0.06f}) << "the time gathered before switching off was lost";
}

TEST(TimerTicker, OnTickRaisesTickAloneAtOnce) {
    TickerScene world;
    TickLog log(world.ticker);
    // No frame is stepped, so no time is gathered and there is nothing for TimeTick to carry.
    world.ticker.OnTick();
    EXPECT_EQ(log.order, std::vector<std::string>{"Tick"});
}

} // namespace
