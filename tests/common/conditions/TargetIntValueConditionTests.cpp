/*
 * Checks a condition that compares an IntValue with a target and holds once the value is at least
 * the target. The tests change the value, the target or the active flag, while an EventLog records
 * the two events the condition raises. Take returns the entries and empties the log, so each
 * expectation covers just the steps since the last one. Within one evaluation a changed answer is
 * logged before the progress.
 */
#include <gtest/gtest.h>
#include <memory>

#include "common/conditions/TargetIntValueCondition.h"
#include "common/values/IntValue.h"
#include "support/common/values/EventLog.h"

namespace {

using TestSupport::Entries;
using TestSupport::EventLog;
using Zelt::Common::Conditions::TargetIntValueCondition;
using Zelt::Common::Values::IntValue;

TEST(TargetIntValueCondition, HoldsOnceTheValueReachesTheTargetAndReportsEveryStep) {
    EventLog log;
    IntValue value{3};
    TargetIntValueCondition condition{value, 5};
    log.Watch(condition.CorrectChanged(), "Correct");
    log.Watch(condition.ProgressChanged(), "Progress");
    EXPECT_FALSE(condition.IsCorrect());

    // Progress carries the target first, then the value. The answer flips at 5 >= 5, and the
    // second Set(7) is still evaluated although the value stays the same.
    value.Set(4);
    value.Set(5);
    value.Set(7);
    value.Set(7);
    EXPECT_EQ(log.Take(),
              (Entries{"Progress(5, 4)", "Correct(true)", "Progress(5, 5)", "Progress(5, 7)", "Progress(5, 7)"}))
        << "CorrectChanged only on a change of the answer, ProgressChanged at every evaluation";
    EXPECT_TRUE(condition.IsCorrect());

    // A new target is judged at once against the current value: 7 is below 8, so the answer turns
    // false.
    condition.SetTarget(8);
    EXPECT_EQ(log.Take(), (Entries{"Correct(false)", "Progress(8, 7)"}));
    EXPECT_EQ(condition.Target(), 8);
}

TEST(TargetIntValueCondition, HoldsFromTheStartWhenBuiltAtTheTarget) {
    IntValue value{5};
    TargetIntValueCondition condition{value, 5};
    EXPECT_TRUE(condition.IsCorrect());
    // 5 is above 0, so the condition must test for "at least" and not for equality.
    TargetIntValueCondition zero{value, 0};
    EXPECT_TRUE(zero.IsCorrect());
}

TEST(TargetIntValueCondition, AnInactiveConditionStopsFollowingAndEachSwitchEvaluatesOnce) {
    EventLog log;
    IntValue value{0};
    TargetIntValueCondition condition{value, 2};
    log.Watch(condition.CorrectChanged(), "Correct");
    log.Watch(condition.ProgressChanged(), "Progress");

    condition.SetActive(false);
    // This call leaves the state as it was but still evaluates, hence the second identical entry.
    condition.SetActive(false);
    EXPECT_EQ(log.Take(), (Entries{"Progress(2, 0)", "Progress(2, 0)"}));
    EXPECT_FALSE(condition.IsActive());
    value.Set(3);
    EXPECT_EQ(log.Take(), Entries{}) << "an inactive condition must not follow its value";
    EXPECT_FALSE(condition.IsCorrect());

    // The value went from 0 to 3 unnoticed; switching back on has to evaluate it, or the answer
    // would stay stale until the next Set.
    condition.SetActive(true);
    EXPECT_EQ(log.Take(), (Entries{"Correct(true)", "Progress(2, 3)"}));
    value.Set(1);
    EXPECT_EQ(log.Take(), (Entries{"Correct(false)", "Progress(2, 1)"})) << "active again, it follows again";
}

TEST(TargetIntValueCondition, LetsItsValueGoWhenDestroyedActiveOrNot) {
    IntValue value{0};
    for (bool active : {true, false}) {
        SCOPED_TRACE(active);
        auto condition = std::make_unique<TargetIntValueCondition>(value, 1);
        // A new condition already follows its value, so SetActive(true) must not subscribe a
        // second time: the count stays 1.
        condition->SetActive(active);
        EXPECT_EQ(value.ValueChanged().Count(), active ? 1u : 0u);
        // The value outlives the condition, so a handler left behind would call into a destroyed
        // object.
        condition.reset();
        EXPECT_EQ(value.ValueChanged().Count(), 0u);
    }
}

} // namespace
