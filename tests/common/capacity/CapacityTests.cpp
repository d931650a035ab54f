/*
 * Follows a current amount and its maximum through single trackers, groups that sum them and a
 * tracker built over two value objects. A member's change event makes the group recompute only the
 * matching sum, and a full recalculation writes the maximum before the current sum. EventLog
 * writes each event down as text, so both the order and the arguments can be compared. Groups and
 * trackers refer to objects they do not own and must unsubscribe before those go away.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "common/capacity/DoubleCapacity.h"
#include "common/capacity/IntCapacityTracker.h"
#include "common/capacity/IntCapacityTrackerGroup.h"
#include "common/capacity/IntValueCapacityTracker.h"
#include "common/values/IntValue.h"
#include "support/common/values/EventLog.h"

namespace {

using namespace Zelt::Common::Capacity;
using TestSupport::Entries;
using TestSupport::EventLog;
using Zelt::Common::Values::IntValue;
using Zelt::Common::Values::IValue;

TEST(IntCapacityTracker, ChangesByAmountsWithoutClamping) {
    EventLog log;
    IntCapacityTracker tracker(3, 10);
    log.Watch(tracker.ValueChanged(), "Value");
    log.Watch(tracker.MaxValueChanged(), "Max");
    EXPECT_EQ(tracker.ToString(), "3/10");

    // Traced from 3/10: 3 + 9 = 12 passes the maximum, 10 - 5 = 5 lowers it below the value, and
    // 12 - 20 = -8 goes under zero. Changing by 0 still raises.
    tracker.ChangeValue(9);
    tracker.ChangeMaxValue(-5);
    tracker.ChangeValue(-20);
    tracker.ChangeValue(0);
    EXPECT_EQ(log.Take(), (Entries{"Value(12)", "Max(5)", "Value(-8)", "Value(-8)"}));
    EXPECT_EQ(tracker.ToString(), "-8/5");
}

TEST(IntCapacityTrackerGroup, SumsItsMembersMaximumFirst) {
    EventLog log;
    IntCapacityTracker a(2, 5);
    IntCapacityTracker b(3, 10);
    IntCapacityTrackerGroup group;
    EXPECT_EQ(group.ToString(), "0/0");
    log.Watch(group.ValueChanged(), "Value");
    log.Watch(group.MaxValueChanged(), "Max");

    // The false defers the work, so the sums stay at 0/0 although a is already a member. This
    // suits adding several members and recalculating once.
    group.AddTrackable(a, false);
    EXPECT_TRUE(log.Take().empty()) << "adding without recalculation must raise nothing";
    // Recalculates over both members, including the one added silently: 5 + 10 = 15 and 2 + 3 = 5.
    group.AddTrackable(b, true);
    EXPECT_EQ(log.Take(), (Entries{"Max(15)", "Value(5)"})) << "the maximum is recomputed before the current sum";
    EXPECT_EQ(group.ToString(), "5/15");

    a.ChangeValue(1);
    EXPECT_EQ(log.Take(), (Entries{"Value(6)"})) << "a member's value change recomputes only the current sum";
    // The maximum of b falls from 10 to 6, so the sum is 5 + 6 = 11.
    b.ChangeMaxValue(-4);
    EXPECT_EQ(log.Take(), (Entries{"Max(11)"})) << "a member's maximum change recomputes only the maximum";

    group.Recalculate();
    EXPECT_EQ(log.Take(), (Entries{"Max(11)", "Value(6)"})) << "every write raises, also when unchanged";
}

TEST(IntCapacityTrackerGroup, RemoveTrackable) {
    EventLog log;
    IntCapacityTracker a(2, 5);
    IntCapacityTracker b(3, 10);
    IntCapacityTracker stranger(1, 1);
    IntCapacityTrackerGroup group;
    group.AddTrackable(a, false);
    group.AddTrackable(b, true);
    log.Watch(group.ValueChanged(), "Value");
    log.Watch(group.MaxValueChanged(), "Max");

    // Recalculation is asked for, yet nothing is raised: the group checks membership before it
    // acts on the flag.
    group.RemoveTrackable(stranger, true);
    EXPECT_TRUE(log.Take().empty()) << "removing a trackable the group does not hold does nothing";

    group.RemoveTrackable(a, true);
    EXPECT_EQ(log.Take(), (Entries{"Max(10)", "Value(3)"}));
    EXPECT_EQ(a.ValueChanged().Count(), 0u);
    EXPECT_EQ(a.MaxValueChanged().Count(), 0u);
    // Changes both numbers of a, so a handler left on either event would show up in the log.
    a.ChangeValue(1);
    a.ChangeMaxValue(1);
    EXPECT_TRUE(log.Take().empty()) << "a removed member must not reach the group";

    // The group is empty now but still shows 3/10, the sums from before the removal, because they
    // are stored and not computed on reading.
    group.RemoveTrackable(b, false);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(group.ToString(), "3/10") << "removal without recalculation keeps the old sums";
}

TEST(IntCapacityTrackerGroup, GroupsNest) {
    IntCapacityTracker a(1, 2);
    IntCapacityTracker b(3, 4);
    IntCapacityTrackerGroup inner;
    IntCapacityTrackerGroup outer;
    inner.AddTrackable(a, true);
    // A group can be a member itself, because it offers the same values and events as a single
    // tracker.
    outer.AddTrackable(inner, true);
    outer.AddTrackable(b, true);
    a.ChangeValue(10);
    // The change travels from a to inner and on to outer: (1 + 10) + 3 = 14, with the maximum at 2
    // + 4 = 6.
    EXPECT_EQ(outer.ToString(), "14/6");
}

TEST(IntValueCapacityTracker, HandsOutItsValueObjects) {
    EventLog log;
    IntValue current(4);
    IntValue maximum(5);
    IntValueCapacityTracker tracker(current, maximum);
    EXPECT_FALSE(tracker.IsFull());
    EXPECT_EQ(tracker.ToString(), "4/5");
    IValue<int>* valueArgument = nullptr;
    IValue<int>* maxArgument = nullptr;
    // The events carry the value object and not a number, so the handlers keep its address to show
    // that the very object given to the constructor arrives.
    tracker.ValueChanged().Add([&](IValue<int>& value) { valueArgument = &value; });
    tracker.MaxValueChanged().Add([&](IValue<int>& value) { maxArgument = &value; });

    current.Add(1);
    EXPECT_EQ(valueArgument, &current);
    EXPECT_EQ(maxArgument, nullptr) << "a value change must not raise MaxValueChanged";
    EXPECT_TRUE(tracker.IsFull()) << "5 of 5 is full";
    // Lowers the maximum under the current value. Full therefore means at or above the maximum,
    // not equal to it.
    maximum.Set(3);
    EXPECT_EQ(maxArgument, &maximum);
    EXPECT_TRUE(tracker.IsFull()) << "5 of 3 is full";
    EXPECT_EQ(&tracker.Value(), &current);
    EXPECT_EQ(&tracker.MaxValue(), &maximum);
}

TEST(DoubleCapacity, StaysAtZero) {
    DoubleCapacity capacity;
    EXPECT_EQ(capacity.Value(), 0.0);
    EXPECT_EQ(capacity.MaxValue(), 0.0);
}

TEST(Capacities, UnsubscribeWhenDestroyed) {
    IntCapacityTracker a(1, 2);
    IntValue current(1);
    IntValue maximum(2);
    int raised = 0;
    {
        IntCapacityTrackerGroup group;
        group.AddTrackable(a, true);
        IntValueCapacityTracker tracker(current, maximum);
        // Subscribed only after the member was added with recalculation, so that setup does not
        // move the counter.
        group.ValueChanged().Add([&](int) { ++raised; });
        group.MaxValueChanged().Add([&](int) { ++raised; });
        tracker.ValueChanged().Add([&](IValue<int>&) { ++raised; });
        tracker.MaxValueChanged().Add([&](IValue<int>&) { ++raised; });
    }
    EXPECT_EQ(a.ValueChanged().Count() + a.MaxValueChanged().Count(), 0u);
    EXPECT_EQ(current.ValueChanged().Count() + maximum.ValueChanged().Count(), 0u);
    // Each object the group and the tracker listened to is changed once more. The counter could
    // grow only through handlers of the two destroyed objects.
    a.ChangeValue(1);
    a.ChangeMaxValue(1);
    current.Set(3);
    maximum.Set(3);
    EXPECT_EQ(raised, 0);
}

} // namespace
