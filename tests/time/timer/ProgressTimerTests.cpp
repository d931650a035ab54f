/*
 * Checks the countdown of ProgressTimer, its signals and its saved record. The first tests move
 * the timer by calling Reduce directly; the later ones create a TickerScene, whose frames reach
 * running timers through the shared TimerHub. A log collects the signals in one list, so that
 * their order can be compared. The listener count of the hub shows whether a timer has attached or
 * detached itself.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "support/time/timer/TickerScene.h"
#include "time/timer/ProgressTimer.h"
#include "time/timer/TimerHub.h"
#include "time/timer/data/ProgressTimerData.h"

namespace {

using TimerTests::TickerScene;
using TimerTests::TimerLog;
using Zelt::Time::Timer::ProgressTimer;
using Zelt::Time::Timer::TimerHub;
using Zelt::Time::Timer::Data::ProgressTimerData;

// Also writes down Completed.
struct ProgressLog : TimerLog {
    // Hides the base method and calls it first, so Completed joins the same list as the other
    // signals. The handler keeps a pointer to this log; the tests declare the log before the timer
    // so that it is destroyed after it.
    void Follow(ProgressTimer& timer) {
        TimerLog::Follow(timer);
        timer.Completed().Add([this] { entries.push_back("Completed"); });
    }
};

using Entries = std::vector<std::string>;

// These run without a ticker: the timers move only by Reduce.
TEST(ProgressTimer, StartCapsTheTimeLeftAtTheTarget) {
    ProgressLog log;
    ProgressTimer timer;
    log.Follow(timer);
    // The 10 s left exceed the target of 5 s and are cut to 5.
    timer.Start(5, 10);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 5.0);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 5.0);
    EXPECT_DOUBLE_EQ(timer.GetProgress(), 1.0);
    EXPECT_EQ(log.entries, Entries{"Started"});

    ProgressTimer partly;
    partly.Start(8, 2);
    // Progress is the time left divided by the target, here 2 / 8, so it falls from 1 towards 0 as
    // the timer runs.
    EXPECT_DOUBLE_EQ(partly.GetProgress(), 0.25);
}

TEST(ProgressTimer, StartWithNothingLeftOnlyCompletes) {
    for (double left : {0.0, -1.0}) {
        SCOPED_TRACE(left);
        ProgressLog log;
        ProgressTimer timer;
        log.Follow(timer);
        timer.Start(5, left);
        EXPECT_EQ(log.entries, Entries{"Completed"}) << "neither Started nor Stopped belong here";
        EXPECT_FALSE(timer.IsActive());
        EXPECT_DOUBLE_EQ(timer.LeftTime(), 0.0);
        // The target is taken over even though the timer never ran, while a negative time left is
        // raised to 0.
        EXPECT_DOUBLE_EQ(timer.TargetTime(), 5.0);
    }
}

TEST(ProgressTimer, ProgressOfAZeroTargetIsOne) {
    ProgressTimer fresh;
    // A plain division would be 0 / 0 here, which is not a number.
    EXPECT_DOUBLE_EQ(fresh.GetProgress(), 1.0);
    ProgressTimer completed;
    completed.Start(0, 0);
    EXPECT_DOUBLE_EQ(completed.GetProgress(), 1.0);
}

TEST(ProgressTimer, ReduceCountsInSinglePrecisionAndCompletesPastTheEnd) {
    ProgressLog log;
    ProgressTimer timer;
    log.Follow(timer);
    timer.Start(1.0);
    log.Clear();

    timer.Reduce(0.1);
    // 0.1f differs slightly from 0.1, so the exact comparison would fail if the step were
    // subtracted in double precision.
    EXPECT_EQ(timer.LeftTime(), 1.0 - static_cast<double>(0.1f)) << "the step must be narrowed to float";
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0], timer.LeftTime());

    timer.Reduce(5);
    // The one Tick belongs to the first Reduce. The second goes past the 0.9 s left and raises
    // Stopped and Completed without a Tick of its own.
    EXPECT_EQ(log.entries, (Entries{"Tick", "Stopped", "Completed"}));
    EXPECT_FALSE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 0.0);

    log.Clear();
    timer.Reduce(1);
    EXPECT_TRUE(log.entries.empty()) << "a stopped timer reacted to Reduce";
}

TEST(ProgressTimer, StopAndCompleteActOnlyOnARunningTimer) {
    ProgressLog log;
    ProgressTimer timer;
    log.Follow(timer);
    timer.Stop();
    timer.Complete();
    EXPECT_TRUE(log.entries.empty()) << "a stopped timer raised something";

    timer.Start(3);
    timer.Complete();
    // Completing early raises the same pair, in the same order, as running out of time; Stop
    // alone, below, leaves out Completed.
    EXPECT_EQ(log.entries, (Entries{"Started", "Stopped", "Completed"}));

    log.Clear();
    timer.Start(3);
    timer.Stop();
    timer.Stop();
    EXPECT_EQ(log.entries, (Entries{"Started", "Stopped"}));
}

TEST(ProgressTimer, BuildsFromAndReadsIntoItsRecord) {
    ProgressTimer running(ProgressTimerData{true, 5, 3});
    EXPECT_TRUE(running.IsActive());
    EXPECT_EQ(running.GetData(), (ProgressTimerData{true, 5, 3}));

    ProgressTimer idle(ProgressTimerData{false, 5, 3});
    EXPECT_FALSE(idle.IsActive());
    // The target and time left come back as 0, not as the 5 and 3 of the record.
    EXPECT_EQ(idle.GetData(), (ProgressTimerData{false, 0, 0})) << "an inactive record must not be taken over";
}

TEST(ProgressTimer, ALongFrameCompletesInOneTick) {
    TickerScene world;
    std::vector<float> carried;
    world.ticker.TimeTick().Add([&](float elapsed) { carried.push_back(elapsed); });
    ProgressLog log;
    ProgressTimer timer;
    log.Follow(timer);
    timer.Start(0.1);
    log.Clear();

    // The frame is twice as long as the timer, yet it arrives as one tick and completes the timer
    // once.
    world.driver.Step(0.2);
    EXPECT_EQ(carried, std::vector<float>{0.2f}) << "one tick must carry the whole frame";
    EXPECT_EQ(log.entries, (Entries{"Stopped", "Completed"}));
    EXPECT_EQ(TimerHub::Instance().TimeTick().Count(), 0u) << "the completed timer still listens";
}

TEST(ProgressTimer, CompletedHandlerCanRestartTheSameTimer) {
    TickerScene world;
    ProgressTimer timer;
    int completions = 0;
    timer.Completed().Add([&] {
        ++completions;
        // Restarts the timer from inside its own Completed signal, while the tick that ended it is
        // still being handled.
        timer.Start(0.1);
    });
    timer.Start(0.1);

    world.driver.StepFrames(3, 0.1);
    // The step narrowed to float is slightly more than 0.1, so each of the three frames ends the
    // timer. The excess is not carried over, and the restarted timer has its full 0.1 s left.
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 0.1);
    EXPECT_EQ(TimerHub::Instance().TimeTick().Count(), 1u) << "the restarted timer must listen exactly once";

    world.driver.Step(0.05);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 0.1 - static_cast<double>(0.05f)) << "counted more than once per tick";
}

TEST(ProgressTimer, FreezesWhileTheTickerIsOff) {
    TickerScene world;
    world.ticker.SetActive(false);
    ProgressTimer timer;
    timer.Start(5);
    // These 2 s of frames must not be made up later; the check after switching on expects just the
    // 0.05 s step to be missing.
    world.driver.StepFrames(20, 0.1);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 5.0) << "counted down while the ticker was off";

    world.ticker.SetActive(true);
    world.driver.Step(0.05);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 5.0 - static_cast<double>(0.05f)) << "only the frame after switching on counts";
}

TEST(ProgressTimer, DroppedTimerAndDestroyedTickerDoNotReachEachOther) {
    TickerScene world;
    auto dropped = std::make_unique<ProgressTimer>();
    dropped->Start(10);
    ProgressTimer survivor;
    survivor.Start(10);
    dropped.reset();
    world.driver.Step(0.05);
    // Two timers were listening; destroying one must remove its own listener and leave the
    // other's.
    EXPECT_EQ(TimerHub::Instance().TimeTick().Count(), 1u);
    EXPECT_LT(survivor.LeftTime(), 10.0);

    Engine::DestroyImmediate(world.tickerNode);
    // The survivor must still stop and start with the ticker gone. It keeps its full 2 s because
    // nothing passes the frame time on.
    survivor.Stop();
    survivor.Start(2);
    world.driver.Step(0.05);
    EXPECT_DOUBLE_EQ(survivor.LeftTime(), 2.0) << "a timer without a ticker moved";
}

} // namespace
