/*
 * Drives the derived value classes from plain DoubleValue and IntValue sources and checks the
 * number they hold, the events they raise and the subscriptions they leave behind. An EventLog
 * watches an event under a label and turns a raise into text such as "Value(3)"; Take hands back
 * what was logged since the previous Take, so an expectation covers only the steps just before it.
 * Watching starts after construction, so the first computation is not logged. Count on a source's
 * ValueChanged tells whether a derived value is still attached to it.
 */
#include <gtest/gtest.h>
#include <memory>

#include "common/values/DoubleValue.h"
#include "common/values/IntDoubleValue.h"
#include "common/values/IntValue.h"
#include "common/values/VariableDoubleValue.h"
#include "common/values/VariableDoubleValues.h"
#include "common/values/changeable/ChangeableDoubleValue.h"
#include "common/values/changeable/ChangeableDoubleValueGroup.h"
#include "common/values/dualoperations/MultiplicationOperation.h"
#include "common/values/dualoperations/SummationOperation.h"
#include "support/common/values/EventLog.h"

namespace {

using namespace Zelt::Common::Values;
using namespace Zelt::Common::Values::Changeable;
using namespace Zelt::Common::Values::DualOperations;
using TestSupport::Entries;
using TestSupport::EventLog;

using Changeable = ChangeableDoubleValue<IValue<double>>;

TEST(VariableDoubleValue, MirrorsItsBaseAndSwapsIt) {
    EventLog log;
    DoubleValue first(2.0);
    DoubleValue second(7.0);
    VariableDoubleValue<DoubleValue> value(first);
    EXPECT_EQ(value.Value(), 2.0) << "the constructor takes the base's value";
    log.Watch(value.ValueChanged(), "Value");

    first.Set(3.0);
    EXPECT_EQ(log.Take(), (Entries{"Value(3)"}));

    value.Set(second);
    EXPECT_EQ(log.Take(), (Entries{"Value(7)"})) << "swapping the base takes its value at once";
    // The old base changes only after the swap: a subscription kept on it would log an entry here
    // and pull the value away from the 7 of the new base.
    first.Set(4.0);
    EXPECT_TRUE(log.Take().empty()) << "the old base must no longer reach the value";
    EXPECT_EQ(first.ValueChanged().Count(), 0u);
    second.Set(8.0);
    EXPECT_EQ(log.Take(), (Entries{"Value(8)"}));
}

TEST(VariableDoubleValues, RecomputesOnEverySourceEventAndSwap) {
    EventLog log;
    DoubleValue a(2.0);
    DoubleValue b(3.0);
    DoubleValue c(10.0);
    VariableDoubleValues<DoubleValue, IValue<double>> product(a, b, std::make_unique<MultiplicationOperation>());
    EXPECT_EQ(product.Value(), 6.0);
    EXPECT_EQ(&product.TValue(), &a);
    EXPECT_EQ(&product.TUValue(), &b);
    log.Watch(product.ValueChanged(), "Product");

    // The first Set gives 4 * 3 = 12. The second sets b to the 3 it already holds, which raises
    // all the same, so the product 12 is logged twice.
    a.Set(4.0);
    b.Set(3.0);
    EXPECT_EQ(log.Take(), (Entries{"Product(12)", "Product(12)"})) << "every source event recomputes and raises";

    // A swap computes from what the sources hold now: c * b = 10 * 3 = 30, then, with a on the
    // right, c * a = 10 * 4 = 40.
    product.SetTValue(c);
    EXPECT_EQ(log.Take(), (Entries{"Product(30)"}));
    product.SetTUValue(a);
    EXPECT_EQ(log.Take(), (Entries{"Product(40)"}));
    // Both sides change in one call, which logs a single entry, 3 * 10 = 30, and no intermediate
    // product. It also takes a off the right side, its last place in the product.
    product.SetValues(b, c);
    EXPECT_EQ(log.Take(), (Entries{"Product(30)"}));
    EXPECT_EQ(a.ValueChanged().Count(), 0u) << "a source swapped out must be unsubscribed";

    a.Set(1.0);
    EXPECT_TRUE(log.Take().empty());
}

TEST(VariableDoubleValues, SumsWithTheSameSourceOnBothSides) {
    EventLog log;
    DoubleValue a(2.0);
    VariableDoubleValues<DoubleValue, DoubleValue> sum(a, a, std::make_unique<SummationOperation>());
    EXPECT_EQ(sum.Value(), 4.0);
    log.Watch(sum.ValueChanged(), "Sum");
    // The value subscribes to a once per side, so one Set runs the recomputation twice. Both
    // entries read 10, not 7 and then 10, because a already holds 5 when it raises and both sides
    // are read afresh.
    a.Set(5.0);
    EXPECT_EQ(log.Take(), (Entries{"Sum(10)", "Sum(10)"})) << "one recomputation per side";
}

TEST(ChangeableDoubleValue, RaisesValueChangedThenChanged) {
    EventLog log;
    DoubleValue first(2.0);
    DoubleValue second(9.0);
    Changeable value(first);
    log.Watch(value.ValueChanged(), "ValueChanged");
    log.Watch(value.Changed(), "Changed");

    first.Set(5.0);
    // Changed carries the previous and the new value, here the 2 taken at construction and the 5
    // just set. A listener can apply the difference without remembering the old value itself.
    EXPECT_EQ(log.Take(), (Entries{"ValueChanged(5)", "Changed(2, 5)"}));

    value.Set(second);
    EXPECT_EQ(log.Take(), (Entries{"ValueChanged(9)", "Changed(5, 9)"})) << "a swap reports both events";
    first.Set(1.0);
    EXPECT_TRUE(log.Take().empty());
}

TEST(ChangeableDoubleValueGroup, FollowsEachMembersOwnChange) {
    EventLog log;
    DoubleValue baseA(2.0);
    DoubleValue baseB(10.0);
    DoubleValue baseC(100.0);
    Changeable a(baseA);
    Changeable b(baseB);
    ChangeableDoubleValueGroup group;
    log.Watch(group.ValueChanged(), "Group");

    // An empty group stands at 0, so the entries are 0 + 2 and 2 + 10. Add returns the group,
    // which allows the chain, and raises once per member.
    group.Add(a).Add(b);
    EXPECT_EQ(log.Take(), (Entries{"Group(2)", "Group(12)"}));

    baseA.Set(5.0);
    EXPECT_EQ(log.Take(), (Entries{"Group(15)"})) << "the sum rises by exactly the change of 3";
    // The group moves by differences: b falls from 10 to 4, so 15 - 6 = 9; then a swaps its base
    // from 5 to 100, so 9 + 95 = 104. A swap inside a member reaches the group just as a plain
    // change does.
    baseB.Set(4.0);
    a.Set(baseC);
    EXPECT_EQ(log.Take(), (Entries{"Group(9)", "Group(104)"}));

    // Remove takes off what b holds now, 104 - 4 = 100, not the 10 it had when it was added.
    group.Remove(b);
    EXPECT_EQ(log.Take(), (Entries{"Group(100)"}));
    EXPECT_EQ(b.Changed().Count(), 0u);
    baseB.Set(1000.0);
    EXPECT_TRUE(log.Take().empty()) << "a removed member must not reach the group";
}

TEST(ChangeableDoubleValueGroup, RemovingAStrangerStillSubtractsIt) {
    DoubleValue baseA(2.0);
    DoubleValue baseB(10.0);
    Changeable a(baseA);
    Changeable stranger(baseB);
    ChangeableDoubleValueGroup group;
    group.Add(a);
    // Remove subtracts the value of whatever it is handed, member or not: 2 - 10 = -8. Callers
    // have to keep track of membership themselves.
    group.Remove(stranger);
    EXPECT_EQ(group.Value(), -8.0);
    baseB.Set(20.0);
    EXPECT_EQ(group.Value(), -8.0) << "the stranger was never subscribed";
}

TEST(IntDoubleValue, KeepsTheProductWithoutRaising) {
    EventLog log;
    IntValue count(3);
    DoubleValue price(2.5);
    IntDoubleValue total(count, price);
    EXPECT_EQ(total.Value(), 7.5);
    log.Watch(total.ValueChanged(), "Total");

    // The product follows each source in turn, 4 * 2.5 = 10 and then 4 * 0.5 = 2. Code that needs
    // the current total has to ask Value, since no event announces it.
    count.Set(4);
    EXPECT_EQ(total.Value(), 10.0);
    price.Set(0.5);
    EXPECT_EQ(total.Value(), 2.0);
    EXPECT_TRUE(log.Take().empty()) << "recomputation after a source event stores the product silently";

    // Destroy detaches the value from both sources but leaves the last product readable: it stays
    // 2, where following count would give 100 * 0.5 = 50.
    total.Destroy();
    count.Set(100);
    EXPECT_EQ(total.Value(), 2.0) << "after Destroy the value no longer follows its sources";
    EXPECT_EQ(count.ValueChanged().Count(), 0u);
    EXPECT_EQ(price.ValueChanged().Count(), 0u);
}

TEST(IntDoubleValue, SourcesMayGoAfterDestroy) {
    auto count = std::make_unique<IntValue>(1);
    auto price = std::make_unique<DoubleValue>(1.0);
    auto total = std::make_unique<IntDoubleValue>(*count, *price);
    // The order matters: Destroy runs while both sources are alive, and only then may they go
    // before the value that refers to them.
    total->Destroy();
    count.reset();
    price.reset();
    total.reset(); // must not touch the sources again
}

TEST(VariableValues, UnsubscribeWhenDestroyed) {
    DoubleValue a(1.0);
    DoubleValue b(2.0);
    IntValue i(3);
    int raised = 0;
    {
        // Locals die in reverse order, so the group goes before its member changeable and can
        // still unsubscribe from it. The sources and the counter live outside the block and
        // outlast them all.
        VariableDoubleValue<DoubleValue> variable(a);
        VariableDoubleValues<DoubleValue, DoubleValue> pair(a, b, std::make_unique<SummationOperation>());
        Changeable changeable(b);
        ChangeableDoubleValueGroup group;
        group.Add(changeable);
        IntDoubleValue product(i, a);
        variable.ValueChanged().Add([&](double) { ++raised; });
        pair.ValueChanged().Add([&](double) { ++raised; });
        changeable.ValueChanged().Add([&](double) { ++raised; });
        group.ValueChanged().Add([&](double) { ++raised; });
        raised = 0;
    }
    EXPECT_EQ(a.ValueChanged().Count(), 0u);
    EXPECT_EQ(b.ValueChanged().Count(), 0u);
    EXPECT_EQ(i.ValueChanged().Count(), 0u);
    // A subscription left on a source would now call into a destroyed object, so these changes
    // exercise every source once more after the block.
    a.Set(5.0);
    b.Set(5.0);
    i.Set(5);
    EXPECT_EQ(raised, 0);
}

} // namespace
