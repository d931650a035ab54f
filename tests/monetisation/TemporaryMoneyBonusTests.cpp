/*
 * Takes a TemporaryMoneyBonus through activation, expiry, saving and restoring, and checks that
 * its money booster and its timer stay in step. Time comes from a fake clock, so every expected
 * number of seconds can be worked out by hand. Tests that wait for a period to end also need a
 * ticker, which comes with TickerScene or is added as a TimerTicker component, and they move time
 * through the driver. A restart is imitated by building a bonus from a state record, either made
 * up by SavedPeriod or taken from a running bonus.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "monetisation/PurchasesStateData.h"
#include "monetisation/TemporaryMoneyBonus.h"
#include "support/time/timer/TickerScene.h"
#include "time/timer/TimerTicker.h"
#include "time/timer/data/TimerData.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::FakeClock;
using Engine::ScopedClock;
using Game::Core::TemporaryMoneyBonusStateData;
using Game::Monetisation::TemporaryMoneyBonus;
using TimerTests::TickerScene;
using Zelt::Time::Timer::TimerTicker;

// A fixed UTC start keeps the expected file times independent of the date and time zone of the
// machine.
const DateTime Noon = DateTime::FromDate(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);

// A saved period relative to the clock's present moment.
TemporaryMoneyBonusStateData SavedPeriod(const FakeClock& clock, bool isActive, double startIn, double endIn) {
    TemporaryMoneyBonusStateData data;
    // The flag is set independently of the dates, so a record can claim to be active after its
    // end, or stopped before it.
    data.TimerData.IsActive = isActive;
    // Offsets are in seconds and may be negative: startIn -400 with endIn 200 is a 600 s period
    // that has 200 s left.
    data.TimerData.StartDate = clock.UtcNow().AddSeconds(startIn).ToFileTimeUtc();
    data.TimerData.EndDate = clock.UtcNow().AddSeconds(endIn).ToFileTimeUtc();
    return data;
}

struct ActiveLog {
    std::vector<bool> values;
    void Follow(TemporaryMoneyBonus& bonus) {
        // The handler keeps a pointer to this log, so the log must not move while the bonus may
        // still raise the event.
        bonus.MoneyBonus().ActiveChanged().Add([this](bool active) { values.push_back(active); });
    }
};

TEST(TemporaryMoneyBonus, AFreshBonusIsOffAndMultipliesByOneAndAHalf) {
    FakeClock clock(Noon);
    ScopedClock scope(clock);
    TemporaryMoneyBonus bonus{TemporaryMoneyBonusStateData{}};
    EXPECT_FALSE(bonus.MoneyBonus().IsActive());
    EXPECT_FALSE(bonus.Timer().IsActive());
    EXPECT_DOUBLE_EQ(bonus.MoneyBonus().Value(), 1.5);
}

TEST(TemporaryMoneyBonus, EveryActivationAddsTenMinutes) {
    FakeClock clock(Noon);
    ScopedClock scope(clock);
    TemporaryMoneyBonus bonus{TemporaryMoneyBonusStateData{}};
    ActiveLog log;
    log.Follow(bonus);

    bonus.Activate();
    EXPECT_TRUE(bonus.MoneyBonus().IsActive()) << "an activated bonus left the booster off";
    // Ten minutes at 60 s each.
    EXPECT_DOUBLE_EQ(bonus.Timer().LeftTime(), 600.0);

    bonus.Activate();
    EXPECT_DOUBLE_EQ(bonus.Timer().LeftTime(), 1200.0) << "watching again must stack the time";
    EXPECT_DOUBLE_EQ(bonus.Timer().TargetTime(), 1200.0);
    EXPECT_TRUE(bonus.MoneyBonus().IsActive());
    EXPECT_DOUBLE_EQ(bonus.MoneyBonus().Value(), 1.5);
    // The second Activate met a running period: it moved the end but raised no further change, so
    // the log holds one entry.
    EXPECT_EQ(log.values, std::vector<bool>{true}) << "only the first activation starts the period";

    clock.Advance(100);
    // The 100 s that passed count although no ticker runs here: 1200 - 100 + 30 = 1130.
    bonus.Activate(30);
    EXPECT_DOUBLE_EQ(bonus.Timer().LeftTime(), 1130.0) << "Activate(seconds) must add just those seconds";
    EXPECT_EQ(bonus.GetStateData().TimerData.EndDate, clock.UtcNow().AddSeconds(1130).ToFileTimeUtc());
}

TEST(TemporaryMoneyBonus, TheBoosterGoesOffWhenThePeriodRunsOut) {
    // Declared before the bonus, so its clock and ticker are there when the bonus is built and
    // outlive it.
    TickerScene world;
    TemporaryMoneyBonus bonus{TemporaryMoneyBonusStateData{}};
    ActiveLog log;
    log.Follow(bonus);

    bonus.Activate();
    bonus.Activate();
    // Two activations give 1200 s, so 1199 s in half-second steps leaves one second; the tolerance
    // below allows for rounding over the many steps.
    world.driver.RunFor(1199.0, 0.5);
    EXPECT_TRUE(bonus.MoneyBonus().IsActive()) << "the booster went off before the 1200 s were over";
    EXPECT_NEAR(bonus.Timer().LeftTime(), 1.0, 0.1);
    // 1199 + 1.5 = 1200.5 s, half a second past the end.
    world.driver.RunFor(1.5, 0.5);
    EXPECT_FALSE(bonus.MoneyBonus().IsActive()) << "the booster stayed on after the period ended";
    EXPECT_FALSE(bonus.Timer().IsActive());
    EXPECT_EQ(log.values, (std::vector<bool>{true, false}));

    // The old end already lies in the past, so this has to begin a new period instead of adding to
    // the finished one.
    bonus.Activate();
    EXPECT_TRUE(bonus.MoneyBonus().IsActive()) << "a new period after the end left the booster off";
}

// The game state, and the bonus with it, is loaded before the game scene brings the ticker.
TEST(TemporaryMoneyBonus, ABonusBuiltBeforeTheTickerRunsOutAndSavesItsRealEnd) {
    Engine::HeadlessDriver driver;
    FakeClock& clock = driver.Clock();
    TemporaryMoneyBonus bonus{TemporaryMoneyBonusStateData{}};
    ActiveLog log;
    log.Follow(bonus);
    const DateTime activatedAt = clock.UtcNow();
    bonus.Activate();
    // Stays negative if Stopped is never raised, which then fails the check against 600.
    double stoppedAfter = -1.0;
    bonus.Timer().Stopped().Add([&] { stoppedAfter = clock.UtcNow().SecondsSince(activatedAt); });

    driver.RunFor(100.0, 0.5); // the scene is still loading: nothing refreshes the timer
    // Adding an unrefreshed 600 s to the present would put the end 700 s after the activation.
    EXPECT_EQ(bonus.GetStateData().TimerData.EndDate, activatedAt.AddSeconds(600).ToFileTimeUtc())
        << "the saved end moved on with the clock, so the bonus would never run out across restarts";

    // The ticker arrives 100 s into the period. A timer that began counting only now would end at
    // 700 s, which the check of stoppedAfter rules out.
    driver.Scenes().CreateScene("Game").CreateNode("Ticker").AddComponent<TimerTicker>().SetActive(true);
    driver.RunFor(600.0, 0.5);
    EXPECT_FALSE(bonus.Timer().IsActive()) << "the bonus never ran out";
    EXPECT_DOUBLE_EQ(bonus.Timer().LeftTime(), 0.0);
    EXPECT_FALSE(bonus.MoneyBonus().IsActive()) << "the booster stayed on";
    EXPECT_EQ(log.values, (std::vector<bool>{true, false}));
    // The tolerance is one 0.5 s step, the furthest a tick can fall past the end.
    EXPECT_NEAR(stoppedAfter, 600.0, 0.5) << "it must stop at the first tick past its end";

    const TemporaryMoneyBonusStateData saved = bonus.GetStateData();
    EXPECT_FALSE(saved.TimerData.IsActive);
    EXPECT_LE(saved.TimerData.EndDate, clock.UtcNow().ToFileTimeUtc()) << "the saved end lies ahead";
}

// What a restart finds of a period saved in an earlier run.
struct RestoreCase {
    const char* name;
    bool isActive;
    double startIn; // seconds from the restart
    double endIn;
    bool expectActive;
    // Seconds left right after the restart. It also sets how long the case then runs: 200 + 1 s
    // for the running period, 1 s for the others.
    double expectLeft;
};

TEST(TemporaryMoneyBonus, ARestartResumesOnlyAPeriodThatIsStillRunning) {
    // An end at the present instant counts as over. In the last row the end is still 500 s ahead,
    // but the cleared flag decides.
    const RestoreCase cases[] = {
        {"still running", true, -400, 200, true, 200},
        {"ended while the game was closed", true, -1300, -100, false, 0},
        {"ends right at the restart", true, -600, 0, false, 0},
        {"saved as stopped", false, -100, 500, false, 0},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        TickerScene world;
        const TemporaryMoneyBonusStateData data = SavedPeriod(world.driver.Clock(), c.isActive, c.startIn, c.endIn);
        TemporaryMoneyBonus bonus(data);
        ActiveLog log;
        // Attached after the restore, so switching on while being built is not recorded; a resumed
        // period therefore logs a single false.
        log.Follow(bonus);

        EXPECT_EQ(bonus.MoneyBonus().IsActive(), c.expectActive) << "booster state right after the restart";
        EXPECT_EQ(bonus.Timer().IsActive(), c.expectActive);
        EXPECT_DOUBLE_EQ(bonus.Timer().LeftTime(), c.expectLeft);

        // Whatever was restored keeps to its end under the ticker.
        world.driver.RunFor(c.expectLeft + 1.0, 0.25);
        EXPECT_FALSE(bonus.MoneyBonus().IsActive()) << "the booster outlived its period";
        EXPECT_EQ(log.values, c.expectActive ? std::vector<bool>{false} : std::vector<bool>{})
            << "the booster changed state other than by its period ending";
    }
}

TEST(TemporaryMoneyBonus, ASavedPeriodCarriesOverToTheNextRun) {
    TickerScene world;
    FakeClock& clock = world.driver.Clock();
    TemporaryMoneyBonusStateData saved;
    {
        // The inner scope destroys this bonus, so only the saved record passes on to the next one.
        TemporaryMoneyBonus running{TemporaryMoneyBonusStateData{}};
        running.Activate();
        world.driver.RunFor(100.0, 0.5);
        saved = running.GetStateData();
    }
    EXPECT_TRUE(saved.TimerData.IsActive);
    // 600 - 100 = 500 s remain, and the start stays 100 s back, so the record still spans the full
    // 600 s.
    EXPECT_EQ(saved.TimerData.EndDate, clock.UtcNow().AddSeconds(500).ToFileTimeUtc());
    EXPECT_EQ(saved.TimerData.StartDate, clock.UtcNow().AddSeconds(-100).ToFileTimeUtc());

    // Only the clock moves and no frame runs, so the 500 s left shrink to 300 purely through the
    // saved dates.
    clock.Advance(200); // the game stayed closed for a while
    TemporaryMoneyBonus restored(saved);
    EXPECT_TRUE(restored.MoneyBonus().IsActive());
    EXPECT_DOUBLE_EQ(restored.Timer().LeftTime(), 300.0) << "time spent closed must count against the bonus";
    EXPECT_EQ(restored.GetStateData(), saved) << "saving again at once must write the same period";
}

} // namespace
