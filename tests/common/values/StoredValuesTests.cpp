/*
 * Checks the stored value types by writing to them and comparing the events they raise, in order,
 * with expected text entries. The numeric types report a write of the same number, while BoolValue
 * stays silent unless its value flips. EventLog.Take returns the entries gathered since the
 * previous Take, so every check covers just the steps before it.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "common/values/BoolValue.h"
#include "common/values/DoubleValue.h"
#include "common/values/IntValue.h"
#include "common/values/LongValue.h"
#include "support/common/values/EventLog.h"

namespace {

using namespace Zelt::Common::Values;
using TestSupport::Entries;
using TestSupport::EventLog;

TEST(StoredValues, NumericValuesRaiseOnEveryWriteEvenWhenUnchanged) {
    EventLog log;
    IntValue intValue(5);
    LongValue longValue(5);
    DoubleValue doubleValue(5.0);
    log.Watch(intValue.ValueChanged(), "Int");
    log.Watch(longValue.ValueChanged(), "Long");
    log.Watch(doubleValue.ValueChanged(), "Double");

    intValue.Set(5);
    longValue.Set(5);
    doubleValue.Set(5.0);
    // The shift is done on a 64-bit one, since 1 << 40 on a 32-bit int would be undefined.
    longValue.Set(std::int64_t{1} << 40);
    EXPECT_EQ(log.Take(), (Entries{"Int(5)", "Long(5)", "Double(5)", "Long(1099511627776)"}))
        << "a write of the same number must still be reported";
    EXPECT_EQ(longValue.Value(), std::int64_t{1} << 40) << "a LongValue must hold more than 32 bits";
}

TEST(StoredValues, BoolValueRaisesOnlyOnARealChange) {
    EventLog log;
    BoolValue value(true);
    log.Watch(value.ValueChanged(), "Bool");

    value.Set(true);
    EXPECT_TRUE(log.Take().empty()) << "setting true on a true value must raise nothing";
    // Three writes give two entries, because the second false changes nothing.
    value.Set(false);
    value.Set(false);
    value.Set(true);
    EXPECT_EQ(log.Take(), (Entries{"Bool(false)", "Bool(true)"}));

    BoolValue startsFalse(false);
    EXPECT_FALSE(startsFalse.Value());
}

// ValueChanged carries the new total and Added carries the amount: 4 + 3 gives 7 and 3, then 7 -
// 10 gives -3 and -10. A listener to Added can therefore rely on the value being up to date.
TEST(StoredValues, IntAddRaisesValueChangedThenAdded) {
    EventLog log;
    IntValue value(4);
    log.Watch(value.ValueChanged(), "ValueChanged");
    log.Watch(value.Added(), "Added");

    value.Add(3);
    EXPECT_EQ(log.Take(), (Entries{"ValueChanged(7)", "Added(3)"}));
    value.Add(-10);
    EXPECT_EQ(log.Take(), (Entries{"ValueChanged(-3)", "Added(-10)"}));
}

TEST(StoredValues, IntAddWrapsAround) {
    IntValue value(std::numeric_limits<int>::max());
    value.Add(1);
    EXPECT_EQ(value.Value(), std::numeric_limits<int>::min()) << "int addition is unchecked 32-bit arithmetic";
    value.Add(-1);
    EXPECT_EQ(value.Value(), std::numeric_limits<int>::max());
}

// The steps are 1.5 + 2.0 = 3.5 and 3.5 - 0.25 = 3.25, all exact in binary, so the text entries
// are stable.
TEST(StoredValues, DoubleAddRaisesTheNewValue) {
    EventLog log;
    DoubleValue value(1.5);
    log.Watch(value.ValueChanged(), "Double");
    value.Add(2.0);
    value.Add(-0.25);
    EXPECT_EQ(log.Take(), (Entries{"Double(3.5)", "Double(3.25)"}));
    EXPECT_DOUBLE_EQ(value.Value(), 3.25);
}

} // namespace
