/*
 * Runs a service place's timed service in a headless engine and checks when it completes, then
 * checks the events of a money stack. The fixture counts the Serviced event, so a test calls
 * Serve, moves game time on with Run and compares the count.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "state/BusinessState.h"
#include "state/ServicePlaceState.h"
#include "support/state/StateTestSupport.h"
#include "time/timer/TimerTicker.h"

namespace {

using namespace Game::Core;
using Zelt::Time::Timer::TimerTicker;

// A headless run with an active timer ticker, and a store built after it (a service timer
// counts on the ticker that exists when it is built).
class Service : public testing::Test {
protected:
    Service()
        : ticker(driver.Scenes().CreateScene("Store").CreateNode("Ticker").AddComponent<TimerTicker>()),
          business(StateTests::SmallStoreWithFreeStart(), BusinessStateData{}),
          place(*business.ServicePlaces().GetItem(21)) {
        ticker.SetActive(true);
        place.Serviced().Add([this] { ++serviced; });
    }

    // Frames of 0.05 s, the ticker's interval, so every frame ticks.
    void Run(double seconds) { driver.RunFor(seconds, 0.05); }

    // Members are built in this order and destroyed in reverse, so the references ticker and place
    // never outlive driver and business, which they point into.
    Engine::HeadlessDriver driver;
    TimerTicker& ticker;
    BusinessState business;
    ServicePlaceState& place;
    int serviced = 0;
};

TEST_F(Service, AServiceTakesFourSecondsOfGameTime) {
    ASSERT_TRUE(place.Serve());
    EXPECT_TRUE(place.Timer().IsActive());
    EXPECT_DOUBLE_EQ(place.Timer().TargetTime(), 4.0);

    // 3.9 s is about 78 frames of 0.05 s, two short of four seconds; the next 0.2 s ends at 4.1 s.
    // Keeping 0.1 s clear on both sides stops rounding in the summed frames from deciding the
    // result.
    Run(3.9);
    EXPECT_EQ(serviced, 0) << "served before the four seconds were over";
    Run(0.2);
    EXPECT_EQ(serviced, 1);
    EXPECT_FALSE(place.Timer().IsActive());
    Run(5.0);
    EXPECT_EQ(serviced, 1) << "one service serves once";
}

TEST_F(Service, ARunningServiceIsNotStartedAgain) {
    ASSERT_TRUE(place.Serve());
    Run(2.0);
    // The refused call must leave the timer alone: 2.0 + 2.1 s completes the first service, while
    // a restart here would have only 2.1 s behind it.
    EXPECT_FALSE(place.Serve()) << "a second visitor cannot be served while one is";
    Run(2.1);
    EXPECT_EQ(serviced, 1) << "the running service kept its time";
    EXPECT_TRUE(place.Serve()) << "the counter is free again";
}

TEST_F(Service, AStoppedServiceServesNobody) {
    ASSERT_TRUE(place.Serve());
    Run(3.0);
    place.StopService();
    EXPECT_FALSE(place.Timer().IsActive());
    Run(2.0);
    EXPECT_EQ(serviced, 0);
    place.StopService(); // stopping a stopped counter changes nothing

    // Had the 3.0 s before the stop been kept, this service would end one second into the next
    // run.
    ASSERT_TRUE(place.Serve());
    Run(3.9);
    EXPECT_EQ(serviced, 0) << "a new service starts from the full four seconds";
    Run(0.2);
    EXPECT_EQ(serviced, 1);
}

TEST_F(Service, NothingIsServedWhileTheTickerIsOff) {
    ticker.SetActive(false);
    ASSERT_TRUE(place.Serve());
    Run(10.0);
    EXPECT_EQ(serviced, 0);
    ticker.SetActive(true);
    Run(4.1);
    EXPECT_EQ(serviced, 1);
}

TEST(MoneyStack, AddsAndClears) {
    MoneyStackState stack(12.5);
    std::vector<std::string> events;
    // The cast to int cuts 7.5 to 7, hence "added 7". The shared list also fixes the order: the
    // value changes before Added is raised, and Clear raises no Added.
    stack.ValueChanged().Add([&](double value) { events.push_back("value " + std::to_string(int(value))); });
    stack.Added().Add([&](double amount) { events.push_back("added " + std::to_string(int(amount))); });
    stack.Add(7.5);
    EXPECT_DOUBLE_EQ(stack.Value(), 20.0);
    stack.Clear();
    EXPECT_EQ(stack.Value(), 0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"value 20", "added 7", "value 0"}));
}

} // namespace
