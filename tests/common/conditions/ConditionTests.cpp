/*
 * Tests conditions that report whether they hold and raise CorrectChanged when that answer
 * changes. A group holds when none of its members is incorrect, and it re-evaluates on Check or on
 * a member's event. The tracker condition holds while the tracker is not full and listens to both
 * of its events. A hand-switched condition plays the member, so the tests decide when its event is
 * raised.
 */
#include <gtest/gtest.h>

#include "common/capacity/IntValueCapacityTracker.h"
#include "common/conditions/EmptyCondition.h"
#include "common/conditions/GroupConditions.h"
#include "common/conditions/IntValueCapacityTrackerCondition.h"
#include "common/values/IntValue.h"
#include "engine/core/Errors.h"
#include "support/common/values/EventLog.h"

namespace {

using namespace Zelt::Common::Conditions;
using TestSupport::Entries;
using TestSupport::EventLog;
using Zelt::Common::ICondition;
using Zelt::Common::Capacity::IntValueCapacityTracker;
using Zelt::Common::Values::IntValue;

// A condition the test switches by hand.
class ManualCondition : public ICondition {
public:
    explicit ManualCondition(bool isCorrect) : _isCorrect(isCorrect) {}
    Engine::EventSource<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // The flag is ignored, so only Switch can change this condition.
    void SetActive(bool) override {}
    // The new state is stored before the event goes out, because a listener may ask IsCorrect from
    // within its handler. The event is raised even for an unchanged state.
    void Switch(bool isCorrect) {
        _isCorrect = isCorrect;
        _correctChanged.Raise(isCorrect);
    }

private:
    bool _isCorrect;
    Engine::Event<bool> _correctChanged;
};

TEST(EmptyCondition, AlwaysHolds) {
    EmptyCondition condition;
    condition.SetActive(false);
    EXPECT_TRUE(condition.IsCorrect());
}

TEST(GroupConditions, IsCorrectWhenNoMemberIsIncorrect) {
    EventLog log;
    ManualCondition yes(true);
    ManualCondition no(false);
    GroupConditions group;
    log.Watch(group.CorrectChanged(), "Correct");
    // Reading the group does not evaluate its members; before the first check it simply reports
    // false.
    EXPECT_FALSE(group.IsCorrect()) << "a group starts not correct";

    // Add returns the group, so calls can be chained. Members are subscribed here, but their state
    // does not count until the next evaluation.
    group.Add(yes).Add(no);
    EXPECT_TRUE(log.Take().empty()) << "Add must not re-evaluate";
    group.Check();
    EXPECT_FALSE(group.IsCorrect());
    EXPECT_TRUE(log.Take().empty()) << "still not correct: no change to report";

    // Now both members hold, and their event alone makes the group re-evaluate without a call to
    // Check.
    no.Switch(true);
    EXPECT_EQ(log.Take(), (Entries{"Correct(true)"}));
    // The member was already true and raises anyway, so it is the group that filters out the
    // repeated result.
    yes.Switch(true);
    EXPECT_TRUE(log.Take().empty()) << "CorrectChanged fires only on a real change";
    yes.Switch(false);
    EXPECT_EQ(log.Take(), (Entries{"Correct(false)"}));
}

TEST(GroupConditions, AnEmptyGroupHoldsOnceChecked) {
    EventLog log;
    GroupConditions group;
    log.Watch(group.CorrectChanged(), "Correct");
    // With no members none can be incorrect, so the first check turns false into true. The second
    // finds no change and adds no entry.
    group.Check().Check();
    EXPECT_EQ(log.Take(), (Entries{"Correct(true)"}));
    group.SetActive(false);
    EXPECT_TRUE(group.IsCorrect()) << "SetActive does nothing";
}

TEST(IntValueCapacityTrackerCondition, HoldsWhileTheTrackerIsNotFull) {
    EventLog log;
    IntValue current(4);
    IntValue maximum(5);
    IntValueCapacityTracker tracker(current, maximum);
    IntValueCapacityTrackerCondition condition(tracker);
    // The condition is evaluated on construction, without waiting for the tracker's first event.
    EXPECT_TRUE(condition.IsCorrect()) << "4 of 5 is not full";
    log.Watch(condition.CorrectChanged(), "Correct");

    // 5 of 5 is full, so the condition stops holding. 6 of 5 is still full and stays silent, while
    // a maximum of 7 leaves room again.
    current.Set(5);
    EXPECT_EQ(log.Take(), (Entries{"Correct(false)"}));
    current.Set(6);
    EXPECT_TRUE(log.Take().empty()) << "no change of the flag, no event";
    maximum.Set(7);
    EXPECT_EQ(log.Take(), (Entries{"Correct(true)"})) << "a raised maximum re-evaluates too";
}

TEST(IntValueCapacityTrackerCondition, SetActiveIsNotImplemented) {
    IntValue current(0);
    IntValue maximum(1);
    IntValueCapacityTracker tracker(current, maximum);
    IntValueCapacityTrackerCondition condition(tracker);
    EXPECT_THROW(condition.SetActive(true), Engine::NotImplementedError);
}

TEST(Conditions, UnsubscribeWhenDestroyed) {
    ManualCondition member(true);
    IntValue current(0);
    IntValue maximum(1);
    IntValueCapacityTracker tracker(current, maximum);
    int raised = 0;
    {
        GroupConditions group;
        // Checked before the counter is attached, so the group's change from false to true is not
        // counted.
        group.Add(member).Check();
        IntValueCapacityTrackerCondition condition(tracker);
        group.CorrectChanged().Add([&](bool) { ++raised; });
        condition.CorrectChanged().Add([&](bool) { ++raised; });
    }
    EXPECT_EQ(member.CorrectChanged().Count(), 0u);
    // The condition listened to both tracker events, so both must be empty again.
    EXPECT_EQ(tracker.ValueChanged().Count() + tracker.MaxValueChanged().Count(), 0u);
    // Either change would flip a living listener: the group would lose its only correct member,
    // and 1 of 1 would make the tracker full. A counter still at 0 therefore means that neither
    // was reached.
    member.Switch(false);
    current.Set(1);
    EXPECT_EQ(raised, 0);
}

} // namespace
