/*
 * Builds small state objects from saved values, drives them through their public calls, and checks
 * both the getters and the record handed back for saving. The offline earnings test feeds its
 * saved record into a second object to stand for a restart. The play time tests step a
 * HeadlessDriver, so game time moves by exact amounts without any waiting. In those tests the
 * order of reads matters, because some reads count the elapsed time and others only show the
 * stored total.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "state/OfflineEarnings.h"
#include "state/SystemInfo.h"
#include "state/TotalPlayTime.h"
#include "state/TutorialInfo.h"

namespace {

using namespace Game::Core;

TEST(OfflineEarnings, StartsFromItsBases) {
    OfflineEarnings earnings(OfflineEarningsStateData{});
    EXPECT_FLOAT_EQ(earnings.Multiplier(), 0.5f);
    EXPECT_FLOAT_EQ(earnings.TimeHours(), 1.0f);
    EXPECT_FALSE(earnings.IsReceived());
}

TEST(OfflineEarnings, KeepsEarnedBonusesAndLosesTemporaryOnesOnRestart) {
    // The record holds only what was earned on top of the bases: 0.5 + 0.25 = 0.75 and 1 + 2 = 3
    // hours.
    OfflineEarnings earnings(OfflineEarningsStateData{0.25f, 2});
    EXPECT_FLOAT_EQ(earnings.Multiplier(), 0.75f);
    EXPECT_FLOAT_EQ(earnings.TimeHours(), 3.0f);

    earnings.AddMultiplier(0.5f);
    earnings.AddTimeHours(1);
    earnings.AddTempMultiplier(1.0f);
    earnings.AddTempTimeHours(0.5f);
    earnings.Receive();
    EXPECT_FLOAT_EQ(earnings.Multiplier(), 0.75f + 0.5f + 1.0f);
    EXPECT_FLOAT_EQ(earnings.TimeHours(), 3.0f + 1.0f + 0.5f);
    EXPECT_TRUE(earnings.IsReceived());

    // Earned 0.25 + 0.5 = 0.75 and 2 + 1 = 3. The constructor adds the bases again, so a record
    // that included them would grow at each restart.
    const OfflineEarningsStateData saved = earnings.GetStateData();
    EXPECT_EQ(saved, (OfflineEarningsStateData{0.75f, 3})) << "only the earned bonuses are saved, without the bases";
    OfflineEarnings restarted(saved);
    EXPECT_FLOAT_EQ(restarted.Multiplier(), 1.25f);
    EXPECT_FLOAT_EQ(restarted.TimeHours(), 4.0f);
    EXPECT_FALSE(restarted.IsReceived()) << "every start may receive again";
}

TEST(TutorialInfo, CompletesOnce) {
    TutorialInfo tutorial(TutorialInfoStateData{false});
    int completed = 0;
    tutorial.Completed().Add([&] { ++completed; });
    tutorial.SetComplete();
    tutorial.SetComplete();
    EXPECT_TRUE(tutorial.IsTutorialCompleted());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tutorial.GetStateData(), (TutorialInfoStateData{true}));

    TutorialInfo done(TutorialInfoStateData{true});
    // The counter is shared with the first tutorial, so a total still at 1 shows that this one
    // raised nothing.
    done.Completed().Add([&] { ++completed; });
    done.SetComplete();
    EXPECT_EQ(completed, 1) << "a tutorial completed in an earlier run does not complete again";
}

TEST(TotalPlayTime, CountsWholeSecondsOfGameTime) {
    Engine::HeadlessDriver driver;
    TotalPlayTime playTime(100);
    driver.StepFrames(21, 0.5); // 10.5 s
    EXPECT_EQ(playTime.GetTime(), 110) << "the first reading adds the whole time since the start, cut to seconds";
    driver.StepFrames(1, 0.7); // 11.2 s
    // The 0.7 s is cut to 0, yet this reading still becomes the new reference point. Otherwise the
    // next one would span 2.2 s and give 112 instead of 111.
    EXPECT_EQ(playTime.GetTime(), 110) << "a second reading within one second adds nothing";
    EXPECT_EQ(playTime.Time, 110);
    driver.StepFrames(3, 0.5); // 12.7 s: 1.5 s since the last reading
    EXPECT_EQ(playTime.GetTime(), 111) << "each reading drops its fraction";
}

TEST(TotalPlayTime, SystemInfoShowsTheStoredTotalAndCountsOnSaving) {
    Engine::HeadlessDriver driver;
    SystemInfoStateData data;
    data.TotalPlayTime = 40;
    SystemInfo systemInfo(data);
    driver.StepFrames(5, 1.0);
    EXPECT_EQ(systemInfo.TotalPlayTime(), 40) << "reading the total does not count";
    // GetStateData counts the 5 s before it writes the total, so the plain getter shows 45 only
    // from here on.
    EXPECT_EQ(systemInfo.GetStateData().TotalPlayTime, 45);
    EXPECT_EQ(systemInfo.TotalPlayTime(), 45);
}

} // namespace
