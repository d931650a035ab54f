/*
 * Checks a timer that measures its time left against the wall clock and raises Started, Tick and
 * Stopped. The first tests put a FakeClock in force through a ScopedClock, move it by hand and
 * compare the events a TimerLog collects, so the timer is refreshed by explicit calls alone. The
 * restore and save tests pass a TimerData record into a timer and back out, with its dates as UTC
 * file times. The later tests step the frames of a TickerScene, where a ticker does the
 * refreshing, and then take the ticker or a timer away.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "support/time/timer/TickerScene.h"
#include "time/timer/TimeTimer.h"
#include "time/timer/TimerHub.h"
#include "time/timer/data/TimerData.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::FakeClock;
using Engine::ScopedClock;
using TimerTests::TickerScene;
using TimerTests::TimerLog;
using Zelt::Time::Timer::TimerHub;
using Zelt::Time::Timer::TimeTimer;
using Zelt::Time::Timer::Data::TimerData;

const DateTime Noon = DateTime::FromDate(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);
// Three and a half hours ahead of UTC, so that mixing up local and UTC times shows.
constexpr std::int64_t Offset = 3 * 3600 + 1800;

// Works from UtcNow because the saved records hold UTC file times. Starting from the local Now
// under Offset would put the result 12600 s ahead. Negative seconds give a moment in the past.
std::int64_t FileTimeIn(const FakeClock& clock, double seconds) {
    return clock.UtcNow().AddSeconds(seconds).ToFileTimeUtc();
}

TEST(TimeTimer, AddStartsLengthensAndReduceStops) {
    FakeClock clock(Noon, Offset);
    ScopedClock scope(clock);
    TimerLog log;
    TimeTimer timer;
    log.Follow(timer);

    timer.Add(60);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 60.0);
    EXPECT_DOUBLE_EQ(timer.GetProgress(), 1.0) << "a fresh period has all of its time to run";
    EXPECT_EQ(timer.StartTime(), clock.Now());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Started", "Tick"}));

    clock.Advance(10);
    // Adding to a running timer moves its end and keeps its start: the target becomes 60 + 60 =
    // 120 s, and with 10 s gone 110 s are left.
    timer.Add(60);
    EXPECT_EQ(timer.StartTime(), clock.Now().AddSeconds(-10)) << "lengthening keeps the start";
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 120.0);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 110.0);
    EXPECT_NEAR(timer.GetProgress(), 110.0 / 120.0, 1e-12);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Started", "Tick", "Tick"})) << "no second Started";

    // Takes off more than the 110 s left, so the time left must end at 0 and not at -90, and the
    // timer stops within the call.
    timer.Reduce(200);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 0.0);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Started", "Tick", "Tick", "Stopped"}));
}

TEST(TimeTimer, AddOfNothingStopsAtOnce) {
    FakeClock clock(Noon);
    ScopedClock scope(clock);
    TimerLog log;
    TimeTimer timer;
    log.Follow(timer);
    // A period of no length still begins, so Started comes first, but it ends in the same call and
    // no Tick comes between.
    timer.Add(0);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Started", "Stopped"}));
}

TEST(TimeTimer, StopAlwaysRaisesStoppedAndReduceIgnoresAStoppedTimer) {
    FakeClock clock(Noon);
    ScopedClock scope(clock);
    TimerLog log;
    TimeTimer timer;
    log.Follow(timer);

    timer.Stop();
    timer.Stop();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Stopped", "Stopped"}));

    log.Clear();
    const DateTime end = timer.EndTime();
    timer.Reduce(5);
    EXPECT_TRUE(log.entries.empty()) << "a stopped timer raised something on Reduce";
    EXPECT_EQ(timer.EndTime(), end);
    EXPECT_EQ(timer.EndTime(), DateTime::MinValue()) << "the end is unset until a period begins";
}

// One saved record and what a timer makes of it. The offsets are in seconds from the clock's
// present and are used only when their flag is set. The expected progress is compared only for
// rows that are expected to run.
struct RestoreCase {
    const char* name;
    bool isActive;
    bool startSet;
    double startIn; // seconds from now, when set
    bool endSet;
    double endIn;
    bool expectRunning;
    double expectLeft;
    double expectProgress;
};

TEST(TimeTimer, RestoresASavedPeriod) {
    // In the first row the period runs from -30 s to +30 s, so 30 of 60 s are left and the
    // progress is 0.5. An unset start becomes now, which leaves 60 of 60 s and a progress of 1.0.
    // An end that falls exactly on now already counts as over.
    const RestoreCase cases[] = {
        {"running, half done", true, true, -30, true, 30, true, 30, 0.5},
        {"no start: it starts now", true, false, 0, true, 60, true, 60, 1.0},
        {"no end: it ends now and stays stopped", true, true, -30, false, 0, false, 0, 0},
        {"ended in the past", true, true, -90, true, -30, false, 0, 0},
        {"ends right now", true, true, -60, true, 0, false, 0, 0},
        {"not marked active", false, true, -30, true, 30, false, 0, 0},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock(Noon, Offset);
        ScopedClock scope(clock);
        TimerData data;
        data.IsActive = c.isActive;
        // A date of 0 means unset in the record, so it must not be read as a real file time.
        data.StartDate = c.startSet ? FileTimeIn(clock, c.startIn) : 0;
        data.EndDate = c.endSet ? FileTimeIn(clock, c.endIn) : 0;

        TimerLog log;
        TimeTimer timer;
        log.Follow(timer);
        // Kept so that the rows that cannot run can show that a refused record leaves the start as
        // the constructor set it.
        const DateTime constructedAt = timer.StartTime();
        timer.Add(data);

        EXPECT_EQ(timer.IsActive(), c.expectRunning);
        EXPECT_DOUBLE_EQ(timer.LeftTime(), c.expectLeft);
        if (c.expectRunning) {
            EXPECT_EQ(log.entries, (std::vector<std::string>{"Started", "Tick"}));
            EXPECT_DOUBLE_EQ(timer.GetProgress(), c.expectProgress);
            EXPECT_EQ(timer.StartTime(), clock.Now().AddSeconds(c.startSet ? c.startIn : 0));
            EXPECT_EQ(timer.EndTime(), clock.Now().AddSeconds(c.endIn)) << "the end must read on the local clock";
        } else {
            EXPECT_TRUE(log.entries.empty()) << "a period that cannot run raised events";
            EXPECT_EQ(timer.StartTime(), constructedAt);
            EXPECT_EQ(timer.EndTime(), DateTime::MinValue());
        }
    }
}

TEST(TimeTimer, SavedDataRoundTripsThroughFileTimes) {
    FakeClock clock(Noon, Offset);
    ScopedClock scope(clock);
    TimeTimer timer;
    timer.Add(90);
    clock.Advance(30);
    // Taking off nothing moves no end, but it makes the timer read the clock again: 90 - 30 = 60
    // s.
    timer.Reduce(0); // refresh: 60 s left

    const TimerData saved = timer.GetData();
    EXPECT_TRUE(saved.IsActive);
    EXPECT_EQ(saved.StartDate, FileTimeIn(clock, -30)) << "the start must be saved as a UTC file time";
    EXPECT_EQ(saved.EndDate, FileTimeIn(clock, 60));

    TimeTimer restored(saved);
    EXPECT_TRUE(restored.IsActive());
    EXPECT_EQ(restored.StartTime(), timer.StartTime());
    EXPECT_EQ(restored.EndTime(), timer.EndTime());
    EXPECT_DOUBLE_EQ(restored.LeftTime(), 60.0);
    // Compares whole records, so a drift in either date between restoring and saving again would
    // show here.
    EXPECT_EQ(restored.GetData(), saved) << "saving the restored timer changed the record";
}

TEST(TimeTimer, SavedEndIsTheEndTimeHoweverStaleTheRefreshAndAStoppedTimerSavesNow) {
    FakeClock clock(Noon, Offset);
    ScopedClock scope(clock);
    TimeTimer timer;
    timer.Add(100);
    clock.Advance(40); // no refresh in between: 100 s were left at the last one
    // The end lies 100 s after the start, which is 60 s from now. Adding the stale 100 s to the
    // present would give 140 s after the start instead.
    EXPECT_EQ(timer.GetData().EndDate, FileTimeIn(clock, 60))
        << "the end was saved from the time left at the last refresh, so it moved on with the clock";

    timer.Stop();
    const TimerData stopped = timer.GetData();
    EXPECT_FALSE(stopped.IsActive);
    // With no period running, the saved end is the present moment, not the 60 s that were left
    // before Stop.
    EXPECT_EQ(stopped.EndDate, FileTimeIn(clock, 0));
}

TEST(TimeTimer, RefreshesOnTheTickerUntilItEnds) {
    TickerScene world;
    TimerLog log;
    TimeTimer timer;
    log.Follow(timer);
    timer.Add(0.3);
    log.Clear();

    world.driver.StepFrames(4, 0.05); // 0.2 s: four refreshes
    ASSERT_EQ(log.entries, (std::vector<std::string>(4, "Tick")));
    EXPECT_NEAR(log.ticks.back(), 0.1, 1e-6);

    // The fifth refresh leaves 0.05 s and raises Tick. The sixth reaches the end and raises
    // Stopped in place of a Tick. With the four ticks from before that makes six entries, and the
    // other four frames must add none.
    world.driver.StepFrames(6, 0.05);
    EXPECT_EQ(log.entries.back(), "Stopped");
    EXPECT_EQ(log.entries.size(), 6u) << "one more tick, then Stopped, then nothing";
    EXPECT_EQ(TimerHub::Instance().Tick().Count(), 0u) << "a stopped timer still listens for ticks";
}

TEST(TimeTimer, ReadsTheWholeWallClockTimeOnceTheTickerIsOn) {
    TickerScene world;
    world.ticker.SetActive(false);
    TimerLog log;
    TimeTimer timer;
    log.Follow(timer);
    timer.Add(10);
    log.Clear();

    // These 40 frames move the wall clock by 2 s while the ticker raises nothing. The next single
    // frame then has 2.05 s to account for, and they must arrive in one tick, not in a burst of
    // late ones.
    world.driver.StepFrames(40, 0.05);
    EXPECT_TRUE(log.entries.empty()) << "ticked while the ticker was off";

    world.ticker.SetActive(true);
    world.driver.Step(0.05);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_NEAR(log.ticks[0], 10.0 - 2.05, 1e-6) << "the wall-clock time spent while off must count";
}

TEST(TimeTimer, DroppedTimerAndDestroyedTickerDoNotReachEachOther) {
    TickerScene world;
    auto dropped = std::make_unique<TimeTimer>();
    dropped->Add(10);
    TimeTimer survivor;
    survivor.Add(10);
    // Destroyed while still running, so its destructor has to take its handler off the hub. The
    // count of 1 below is the survivor's own.
    dropped.reset();
    world.driver.Step(0.05); // must not call the dropped timer
    EXPECT_EQ(TimerHub::Instance().Tick().Count(), 1u);

    // The order matters: the survivor is still running when the ticker goes, so Stop and the next
    // Add both have to work without one.
    Engine::DestroyImmediate(world.tickerNode);
    survivor.Stop(); // leaves a ticker that is gone
    survivor.Add(5);
    EXPECT_TRUE(survivor.IsActive()) << "without a ticker the timer still starts";
}

TEST(TimeTimer, WithoutATickerItNeverTicksByItself) {
    TickerScene world;
    Engine::DestroyImmediate(world.tickerNode);
    TimerLog log;
    TimeTimer timer;
    log.Follow(timer);
    timer.Add(1);
    log.Clear();
    // Two seconds pass for a period of one, yet the timer stays active, because nothing made it
    // look at the clock. Code that runs without a ticker must refresh the timer before it relies
    // on IsActive.
    world.driver.StepFrames(40, 0.05);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(timer.IsActive()) << "only a refresh notices the end";
    timer.Reduce(0);
    EXPECT_FALSE(timer.IsActive());
}

} // namespace
