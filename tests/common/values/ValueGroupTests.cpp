/*
 * Checks groups that subscribe to their member values and combine them with a rule object handed
 * over at construction. A member's event makes the group run its rule over all members, store the
 * result and raise its own event, so one group can be a member of another. Add and Remove take a
 * flag that says whether to recompute at once. The remaining tests count listeners to show that
 * removal, Destroy and destruction release the members.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/values/DoubleValue.h"
#include "common/values/IntValue.h"
#include "common/values/LongValue.h"
#include "common/values/groups/DoubleValueGroup.h"
#include "common/values/groups/IntValueGroup.h"
#include "common/values/groups/LongValueGroup.h"
#include "common/values/groups/matchgroup/AdditionDoubleMatchGroup.h"
#include "common/values/groups/matchgroup/AdditionIntMatchGroup.h"
#include "common/values/groups/matchgroup/AverageDoubleMatchGroup.h"
#include "common/values/groups/matchgroup/MultiplicationMatchGroup.h"
#include "support/common/values/EventLog.h"

namespace {

using namespace Zelt::Common::Values;
using namespace Zelt::Common::Values::Groups;
using namespace Zelt::Common::Values::Groups::MatchGroup;
using TestSupport::Entries;
using TestSupport::EventLog;

struct DoubleRuleCase {
    std::string Name;
    // A factory and not a rule, because the group takes ownership of the rule and the table is
    // const.
    std::function<std::unique_ptr<IMatchGroup<double>>()> MakeRule;
    std::vector<double> Members;
    double Expected; // NaN when the result must be not-a-number
};

TEST(DoubleValueGroup, AppliesItsRuleOverTheMembers) {
    const auto addition = [] { return std::make_unique<AdditionDoubleMatchGroup>(); };
    const auto average = [] { return std::make_unique<AverageDoubleMatchGroup>(); };
    const auto multiplication = [] { return std::make_unique<MultiplicationMatchGroup>(); };
    const std::vector<DoubleRuleCase> cases = {
        {"empty addition", addition, {}, 0.0},
        {"addition", addition, {1.5, 2.5, -1.0}, 3.0},
        {"empty average", average, {}, std::nan("")},
        {"average", average, {1.0, 2.0, 6.0}, 3.0},
        {"empty multiplication", multiplication, {}, 1.0},
        {"multiplication", multiplication, {2.0, 3.0, 0.5}, 3.0},
        {"multiplication with zero", multiplication, {2.0, 0.0, 7.0}, 0.0},
    };
    for (const DoubleRuleCase& c : cases) {
        // Declared before the group so that the group is destroyed first and can still unsubscribe
        // from living members. The unique_ptrs keep the addresses of the values fixed while the
        // vector grows.
        std::vector<std::unique_ptr<DoubleValue>> members;
        DoubleValueGroup group(c.MakeRule());
        for (double member : c.Members) {
            members.push_back(std::make_unique<DoubleValue>(member));
            group.Add(*members.back(), false);
        }
        group.Recalculate();
        // NaN needs its own branch because it compares unequal to itself. The empty average is the
        // case that takes it; the empty sum gives 0 and the empty product 1.
        if (std::isnan(c.Expected)) {
            EXPECT_TRUE(std::isnan(group.Value())) << c.Name << " must yield not-a-number, got " << group.Value();
        } else {
            EXPECT_DOUBLE_EQ(group.Value(), c.Expected) << c.Name;
        }
    }
}

TEST(DoubleValueGroup, AddWithoutRecalculationWaitsForTheNextEvent) {
    EventLog log;
    DoubleValue a(2.0);
    DoubleValue b(3.0);
    DoubleValue c(10.0);
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    log.Watch(group.ValueChanged(), "Group");

    // Although nothing is recomputed, both members are subscribed from here on. That is why
    // b.Set(4.0) below is enough to bring in a as well: 2 + 4 = 6.
    group.Add(a, false).Add(b, false);
    EXPECT_TRUE(log.Take().empty()) << "Add(v, false) must neither recompute nor raise";
    EXPECT_EQ(group.Value(), 0.0);

    b.Set(4.0);
    EXPECT_EQ(log.Take(), (Entries{"Group(6)"})) << "a member event recomputes over all members";
    group.Recalculate();
    EXPECT_EQ(log.Take(), (Entries{"Group(6)"})) << "Recalculate raises even when nothing changed";

    group.Add(c, true);
    EXPECT_EQ(log.Take(), (Entries{"Group(16)"}));
}

TEST(DoubleValueGroup, DuplicateMembersCountAndRecalculateTwice) {
    EventLog log;
    DoubleValue a(1.0);
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    group.Add(a, false).Add(a, true);
    EXPECT_EQ(group.Value(), 2.0);
    log.Watch(group.ValueChanged(), "Group");

    // Both subscriptions run after a already holds 5, so both recomputations give 5 + 5 = 10.
    a.Set(5.0);
    EXPECT_EQ(log.Take(), (Entries{"Group(10)", "Group(10)"})) << "one recomputation per subscription";

    group.Remove(a, true);
    EXPECT_EQ(log.Take(), (Entries{"Group(5)"})) << "Remove takes out one occurrence";
    a.Set(6.0);
    EXPECT_EQ(log.Take(), (Entries{"Group(6)"})) << "the remaining occurrence is still subscribed once";
}

TEST(DoubleValueGroup, RemoveUnsubscribes) {
    EventLog log;
    DoubleValue a(1.0);
    DoubleValue b(2.0);
    DoubleValue stranger(50.0);
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    group.Add(a, false).Add(b, true);
    log.Watch(group.ValueChanged(), "Group");

    // The group still holds the old sum of 3 after this. The drop to 2 shows up at the next
    // recomputation, which the call with the stranger below triggers.
    group.Remove(a, false);
    EXPECT_TRUE(log.Take().empty()) << "Remove(v, false) must not recompute";
    EXPECT_EQ(a.ValueChanged().Count(), 0u);
    a.Set(100.0);
    EXPECT_TRUE(log.Take().empty()) << "a removed member must not reach the group";

    group.Remove(stranger, true);
    EXPECT_EQ(log.Take(), (Entries{"Group(2)"})) << "removing a non-member changes nothing but recomputes";
}

TEST(DoubleValueGroup, IntMembersAreWrapped) {
    EventLog log;
    IntValue count(3);
    DoubleValue price(0.5);
    auto group = std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>());
    // The int member reaches the double rule through a wrapper made by the group, while the double
    // member is subscribed to directly. Both listener counts are checked after the group is gone.
    group->Add(count, true).Add(price, true);
    EXPECT_EQ(group->Value(), 3.5);
    log.Watch(group->ValueChanged(), "Group");

    count.Add(2);
    EXPECT_EQ(log.Take(), (Entries{"Group(5.5)"}));

    group.reset();
    EXPECT_EQ(count.ValueChanged().Count(), 0u) << "the group's own wrapper must let go of the int value";
    EXPECT_EQ(price.ValueChanged().Count(), 0u);
    // Writing to both members now would reach freed memory if a subscription had been left behind.
    count.Add(1);
    price.Set(1.0);
}

// Each member event settles the whole chain before the member's Set returns, depth first: two
// wrappers over the same int reach the group one after the other, so the first recomputation
// already sees the first wrapper's new value and the second one's old value.
TEST(DoubleValueGroup, ChainsSettleDepthFirstInSubscriptionOrder) {
    EventLog log;
    IntValue shared(1);
    DoubleValue factor(2.0);
    DoubleValueGroup sum(std::make_unique<AdditionDoubleMatchGroup>());
    sum.Add(shared, true).Add(shared, true);
    DoubleValueGroup product(std::make_unique<MultiplicationMatchGroup>());
    // The sum already holds 1 + 1 = 2, so this first product is 2 * 2 = 4.
    product.Add(sum, false).Add(factor, true);
    EXPECT_EQ(product.Value(), 4.0);
    log.Watch(sum.ValueChanged(), "Sum");
    log.Watch(product.ValueChanged(), "Product");

    // The first wrapper takes 5 while the second still holds 1, giving a sum of 6 and a product of
    // 12. Then the second follows, giving 10 and 20. Listeners of a chained group thus see a
    // passing state before the final one.
    shared.Set(5);
    // The product subscribed to the sum before the log did, so it settles (and is logged) first.
    EXPECT_EQ(log.Take(), (Entries{"Product(12)", "Sum(6)", "Product(20)", "Sum(10)"}));
}

TEST(IntValueGroup, SumsItsMembersThroughTheIntValue) {
    EventLog log;
    IntValue a(2);
    IntValue b(3);
    IntValue huge(std::numeric_limits<int>::max());
    IntValueGroup group(std::make_unique<AdditionIntMatchGroup>());
    EXPECT_EQ(group.Value(), 0);
    log.Watch(group.ValueChanged(), "Group");

    group.Add(a, false).Add(b, true);
    a.Add(5);
    EXPECT_EQ(log.Take(), (Entries{"Group(5)", "Group(10)"}));

    // The sum is 7 + 3 + INT_MAX; the first step past the maximum lands on the minimum, which
    // leaves 9 more.
    group.Add(huge, true);
    EXPECT_EQ(group.Value(), std::numeric_limits<int>::min() + 9) << "the int sum wraps";
}

TEST(IntValueGroup, DestroyLetsGoOfEveryMemberAndKeepsTheValue) {
    EventLog log;
    auto a = std::make_unique<IntValue>(4);
    auto b = std::make_unique<IntValue>(6);
    auto group = std::make_unique<IntValueGroup>(std::make_unique<AdditionIntMatchGroup>());
    // b is added twice, so the sum is 4 + 6 + 6 = 16 and Destroy has two subscriptions on b to
    // release.
    group->Add(*a, false).Add(*b, false).Add(*b, true);
    log.Watch(group->ValueChanged(), "Group");

    // Members are dropped without a recomputation, so the value stays at 16 until Recalculate runs
    // the rule over no members.
    group->Destroy();
    EXPECT_EQ(group->Value(), 16);
    EXPECT_EQ(a->ValueChanged().Count(), 0u);
    EXPECT_EQ(b->ValueChanged().Count(), 0u);
    a->Set(100);
    EXPECT_TRUE(log.Take().empty());

    group->Recalculate();
    EXPECT_EQ(group->Value(), 0) << "after Destroy the group has no members left";
    // The members may now go first; the group's own destructor must not touch them again.
    a.reset();
    b.reset();
    group.reset();
}

// A rule of the test's own: LongValueGroup has no rule of its own and takes whatever it is given.
class LargestLong : public IMatchGroup<std::int64_t> {
public:
    std::int64_t Recalculate(std::span<IValue<std::int64_t>* const> values) override {
        // Starting from the lowest value lets a list of negative numbers give its true maximum.
        // With no members that lowest value is the result.
        std::int64_t largest = std::numeric_limits<std::int64_t>::min();
        for (IValue<std::int64_t>* value : values) {
            largest = std::max(largest, value->Value());
        }
        return largest;
    }
};

TEST(LongValueGroup, UsesTheRuleItIsGiven) {
    EventLog log;
    LongValue a(3);
    LongValue b(8);
    auto group = std::make_unique<LongValueGroup>(std::make_unique<LargestLong>());
    // A group starts at 0 without asking its rule, since this rule would return the lowest 64-bit
    // value for an empty group.
    EXPECT_EQ(group->Value(), 0);
    group->Add(a, false).Add(b, true);
    log.Watch(group->ValueChanged(), "Group");

    // 2^33 is 8589934592, too large for 32 bits, so the number must pass through member, rule and
    // event without narrowing.
    a.Set(std::int64_t{1} << 33);
    EXPECT_EQ(log.Take(), (Entries{"Group(8589934592)"}));

    group.reset();
    EXPECT_EQ(a.ValueChanged().Count(), 0u);
    EXPECT_EQ(b.ValueChanged().Count(), 0u);
}

TEST(ValueGroups, UnsubscribeWhenDestroyed) {
    DoubleValue d(1.0);
    IntValue i(1);
    int raised = 0;
    {
        // The int value is subscribed to twice, by the wrapper in doubles and directly by ints,
        // and the double value twice by the same group. The counts below must therefore come down
        // from 2 to 0.
        DoubleValueGroup doubles(std::make_unique<AverageDoubleMatchGroup>());
        IntValueGroup ints(std::make_unique<AdditionIntMatchGroup>());
        doubles.Add(d, true).Add(d, true).Add(i, true);
        ints.Add(i, true);
        // The counters are attached after the Adds, because adding with true raises an event and
        // would make raised non-zero.
        doubles.ValueChanged().Add([&](double) { ++raised; });
        ints.ValueChanged().Add([&](int) { ++raised; });
    }
    EXPECT_EQ(d.ValueChanged().Count(), 0u);
    EXPECT_EQ(i.ValueChanged().Count(), 0u);
    d.Set(2.0);
    i.Set(2);
    EXPECT_EQ(raised, 0);
}

} // namespace
