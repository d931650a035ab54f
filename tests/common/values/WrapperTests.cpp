/*
 * Checks the wrappers that present an int or double source as another number type. They convert
 * the source's value when constructed, convert again on each source event the tests send, and
 * raise their own ValueChanged with the result. The tests cover the conversion itself, the move of
 * the subscription when SetValue names another source, and its end when the wrapper is destroyed.
 */
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

#include "common/values/DoubleValue.h"
#include "common/values/IntValue.h"
#include "common/values/wrappers/DoubleToIntValueWrapper.h"
#include "common/values/wrappers/IntToDoubleValueWrapper.h"
#include "common/values/wrappers/IntToLongValueWrapper.h"
#include "support/common/values/EventLog.h"

namespace {

using namespace Zelt::Common::Values;
using namespace Zelt::Common::Values::Wrappers;
using TestSupport::Entries;
using TestSupport::EventLog;

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// One source number and the int a wrapper must hold right after it is constructed on that number.
struct ConversionCase {
    double Source;
    int Expected;
};

TEST(DoubleToIntValueWrapper, ConvertsByTruncationWithSaturation) {
    const double inf = std::numeric_limits<double>::infinity();
    // A plain cast of a double outside the int range is undefined in C++, so these results have to
    // be decided before casting. Fractions drop towards zero, finite numbers out of range stop at
    // the nearer limit, and NaN gives 0. Infinity does not follow the finite rule: both signs give
    // IntMin, while 1e300 gives IntMax. 2147483647.9 still fits, because its fraction goes first.
    const ConversionCase cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {-0.0, 0},
        {std::nan(""), 0},
        {inf, IntMin},
        {-inf, IntMin},
        {2147483647.0, IntMax},
        {2147483647.9, IntMax},
        {2147483648.0, IntMax},
        {1e300, IntMax},
        {-2147483648.0, IntMin},
        {-2147483648.9, IntMin},
        {-2147483649.0, IntMin},
        {-1e300, IntMin},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const ConversionCase& c : cases) {
        DoubleValue source(c.Source);
        DoubleToIntValueWrapper wrapper(source);
        EXPECT_EQ(wrapper.Value(), c.Expected) << "wrapping " << c.Source;
    }
}

TEST(DoubleToIntValueWrapper, FollowsItsSourceAndRaisesOnEveryEvent) {
    EventLog log;
    DoubleValue source(1.2);
    DoubleToIntValueWrapper wrapper(source);
    log.Watch(wrapper.ValueChanged(), "Int");

    source.Set(7.8);
    source.Set(7.1); // the int result does not change, but the event still fires
    EXPECT_EQ(log.Take(), (Entries{"Int(7)", "Int(7)"}));
}

TEST(IntToLongValueWrapper, FollowsItsSource) {
    EventLog log;
    IntValue source(-4);
    IntToLongValueWrapper wrapper(source);
    EXPECT_EQ(wrapper.Value(), -4);
    log.Watch(wrapper.ValueChanged(), "Long");
    source.Set(IntMin);
    // Add raises like Set. The sum -2147483648 + 5 = -2147483643 stays within int, and widening
    // keeps it exact.
    source.Add(5);
    EXPECT_EQ(log.Take(), (Entries{"Long(-2147483648)", "Long(-2147483643)"}));
}

TEST(IntToDoubleValueWrapper, WithoutASourceStartsAtZero) {
    IntToDoubleValueWrapper wrapper;
    EXPECT_EQ(wrapper.Value(), 0.0);
}

TEST(IntToDoubleValueWrapper, SetValueMovesTheSubscription) {
    EventLog log;
    IntValue first(3);
    IntValue second(10);
    IntToDoubleValueWrapper wrapper(first);
    EXPECT_EQ(wrapper.Value(), 3.0);
    log.Watch(wrapper.ValueChanged(), "Double");

    wrapper.SetValue(second);
    EXPECT_EQ(log.Take(), (Entries{"Double(10)"})) << "SetValue must take the new source's value at once";
    first.Set(99);
    EXPECT_TRUE(log.Take().empty()) << "the old source must no longer reach the wrapper";
    EXPECT_EQ(first.ValueChanged().Count(), 0u);
    second.Add(1);
    EXPECT_EQ(log.Take(), (Entries{"Double(11)"}));
}

TEST(IntToDoubleValueWrapper, ItsOwnSourceCanBeReplaced) {
    IntValue outside(6);
    IntToDoubleValueWrapper wrapper;
    // A wrapper built without a source gets its value and its subscription from SetValue alone;
    // the later change to 8 shows that it really listens and did not just copy the 6.
    wrapper.SetValue(outside);
    EXPECT_EQ(wrapper.Value(), 6.0);
    outside.Set(8);
    EXPECT_EQ(wrapper.Value(), 8.0);
}

// A destroyed wrapper must leave nothing behind in its source: under the address sanitizer a
// stale subscription would be a use after free on the next change.
TEST(Wrappers, UnsubscribeWhenDestroyed) {
    DoubleValue doubleSource(1.0);
    IntValue intSource(1);
    int raised = 0;
    {
        DoubleToIntValueWrapper toInt(doubleSource);
        IntToDoubleValueWrapper toDouble(intSource);
        IntToLongValueWrapper toLong(intSource);
        toInt.ValueChanged().Add([&](int) { ++raised; });
        toDouble.ValueChanged().Add([&](double) { ++raised; });
        toLong.ValueChanged().Add([&](std::int64_t) { ++raised; });
        IntToDoubleValueWrapper moved(intSource);
        moved.SetValue(intSource); // the same source again: still one subscription
        EXPECT_EQ(intSource.ValueChanged().Count(), 3u);
    }
    EXPECT_EQ(doubleSource.ValueChanged().Count(), 0u);
    EXPECT_EQ(intSource.ValueChanged().Count(), 0u);
    doubleSource.Set(2.0);
    intSource.Set(2);
    EXPECT_EQ(raised, 0);
}

} // namespace
