/*
 * These tests run a button that sells the rest of a timer for gems, with a price worked out from
 * the seconds left and a rate of seconds per gem. SetUp puts a ticker in the scene, creates the
 * timer, and then ties the button to the gems and to that timer. From there a tick refreshes the
 * price and its text, and a paid click stops the timer, which brings the price to 0. The other
 * tests cover a refused payment, the subscriptions of a disabled button, and a rate that cannot be
 * used.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "common/currency/IntCurrency.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "support/ui/WidgetRig.h"
#include "time/timer/TimeTimer.h"
#include "time/timer/TimerTicker.h"
#include "ui/buttons/ReduceTimeButton.h"

namespace {

using Zelt::Common::Currency::IntCurrency;
using Zelt::Time::Timer::TimerTicker;
using Zelt::Time::Timer::TimeTimer;
using Zelt::UI::Buttons::ReduceTimeButton;

// The gems and the timer outlive the scene (a base listed before the fixture); the timer is made
// once the scene's ticker exists.
struct Bonus {
    IntCurrency gems{10};
    // Null until SetUp has run, so nothing may use it in a constructor.
    std::unique_ptr<TimeTimer> timer;
};

class ReduceTime : public Bonus, public WidgetRig::Fixture {
protected:
    ReduceTimeButton* button = nullptr;
    int purchases = 0;

    // The order matters: the base fixture prepares the scene, the ticker goes into it, and the
    // timer follows. The button comes last because it is handed the gems and the finished timer.
    void SetUp() override {
        Fixture::SetUp();
        scene.CreateNode("Ticker").AddComponent<TimerTicker>().SetActive(true);
        timer = std::make_unique<TimeTimer>();
        button = &MakeButton(60);
        button->Init(gems).SetTimer(*timer);
        button->Purchased().Add([this] { ++purchases; });
    }

    ReduceTimeButton& MakeButton(double secondsPerGem) {
        Engine::Node& node = Dormant("Finish now");
        AddButton(node);
        node.AddComponent<Engine::Text>();
        auto& made = node.AddComponent<ReduceTimeButton>();
        Set(made, "_button", ".");
        Set(made, "_price", ".");
        // The rate has to be in place before Wake, because a rate that is not positive is reported
        // while the button is being made.
        Set(made, "_reducePerOneCurrency", secondsPerGem);
        Wake(node);
        return made;
    }
    std::string PriceText() const { return button->GetNode().GetComponent<Engine::Text>()->GetText(); }
    void Buy() { Click(*button->GetNode().GetComponent<Engine::Button>()); }
};

TEST_F(ReduceTime, ThePriceIsTheSecondsLeftOverTheRateTruncatedAndAtLeastOne) {
    struct Case {
        double Seconds;
        double Price;
    };
    // With a 60 second rate and about 0.1 s gone, 89.9 / 60 is 1.49 and gives 1, while 149.9 / 60
    // is 2.49 and gives 2. 29.9 / 60 truncates to 0 and is raised to 1. 599.9 / 60 is 9.99 and
    // gives 9, where the full 600 would have given 10.
    const Case cases[] = {{90, 1}, {150, 2}, {30, 1}, {600, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seconds);
        // Stopping first drops what the previous case left, as Add would otherwise extend the
        // remaining time.
        timer->Stop();
        timer->Add(c.Seconds);
        Run(0.1); // a tick: a fraction of a second has passed
        EXPECT_LT(button->Reduce(), c.Seconds);
        // The margin of 0.2 s leaves room for the 0.1 s run to end on a later frame.
        EXPECT_GT(button->Reduce(), c.Seconds - 0.2);
        EXPECT_EQ(button->Price(), c.Price);
        EXPECT_EQ(PriceText(), std::to_string(static_cast<int>(c.Price)));
    }
}

TEST_F(ReduceTime, BuyingTakesAllTheTimeLeftOff) {
    timer->Add(150);
    Run(0.1);
    ASSERT_EQ(button->Price(), 2);
    int stops = 0;
    timer->Stopped().Add([&stops] { ++stops; });
    Buy();
    EXPECT_EQ(purchases, 1);
    // 150 s less one tick costs 2, so 8 of the 10 gems remain.
    EXPECT_EQ(gems.Value(), 8);
    EXPECT_FALSE(timer->IsActive()) << "the purchase must finish the timer";
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(button->Price(), 0) << "a stopped timer costs nothing and is not for sale";
    EXPECT_EQ(button->Reduce(), 0);
    EXPECT_EQ(PriceText(), "0");
}

TEST_F(ReduceTime, AnUnaffordablePurchaseChangesNothing) {
    // The price for 600 s is 9 after the tick, well above the single gem held.
    gems.Set(1);
    timer->Add(600);
    Run(0.1);
    Buy();
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(gems.Value(), 1);
    EXPECT_TRUE(timer->IsActive());
}

TEST_F(ReduceTime, ItFollowsTheTimerOnlyWhileEnabledAndClearsOnEnableWhenStopped) {
    timer->Add(150);
    Run(0.1);
    button->SetEnabled(false);
    // Disabling must remove the tick subscription itself, not merely ignore the ticks.
    EXPECT_EQ(timer->Tick().Count(), 0u);
    timer->Stop();
    EXPECT_EQ(button->Price(), 2) << "a disabled button does not hear the timer stop";
    button->SetEnabled(true);
    EXPECT_EQ(button->Price(), 0) << "enabling with a stopped timer clears the price";
    // Enabling again must leave a single subscription; a second one would handle each stop twice.
    EXPECT_EQ(timer->Stopped().Count(), 1u);
}

TEST_F(ReduceTime, ARateThatIsNotPositiveIsWarnedAboutAndReplaced) {
    for (double rate : {0.0, -5.0}) {
        SCOPED_TRACE(rate);
        // The capture has to exist before MakeButton, since the warning is logged inside that
        // call.
        Engine::LogCapture log;
        ReduceTimeButton& other = MakeButton(rate);
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find("_reducePerOneCurrency"), std::string::npos) << log.Warnings()[0];
        EXPECT_NE(log.Warnings()[0].find("Finish now"), std::string::npos) << "the warning names the node";
        other.Init(gems).SetTimer(*timer);
        timer->Stop();
        timer->Add(150);
        Run(0.1);
        EXPECT_EQ(other.Price(), 2) << "the default of 60 seconds per gem is used";
        // The whole node goes, so the next rate starts without this button following the shared
        // timer.
        Engine::DestroyImmediate(other.GetNode());
    }
}

} // namespace
