/*
 * Checks what increments answer about the levels ahead: the value at a count, the difference and
 * the sum over the next levels, and how many levels a budget buys. The tests place a level so that
 * the current value is known and compare the answers with figures worked out by hand. Linear kinds
 * find the count by paying level after level, the double power kinds by a logarithm. The capped
 * kinds mostly reckon with the running value behind the cap, which several cases set apart from
 * the capped one. The last test fixes how DoubleToInt treats values an int cannot hold.
 */
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

#include "common/increments/DoubleLinearIncrement.h"
#include "common/increments/DoubleMaxPowerIncrement.h"
#include "common/increments/DoublePowerIncrement.h"
#include "common/increments/IntLinearIncrement.h"
#include "common/increments/IntMaxLinearIncrement.h"
#include "common/increments/IntPowerIncrement.h"
#include "common/upgrade/Level.h"
#include "common/values/DoubleToInt.h"
#include "engine/core/Errors.h"

namespace {

using namespace Zelt::Common::Increments;
using Zelt::Common::Upgrade::Level;
using Zelt::Common::Values::DoubleToInt;

TEST(IncrementQueries, LinearPricesOfTheNextLevels) {
    Level level(1, 100);
    DoubleLinearIncrement price(level, 10, 2, false); // 10 now, then 12, 14, ...
    IntLinearIncrement prestige(level, 10, 2, false);

    EXPECT_DOUBLE_EQ(price.GetSumValueForNextCount(3), 36) << "10 + 12 + 14";
    EXPECT_DOUBLE_EQ(price.GetSumValueForNextCount(1), 10) << "the next single level costs the value";
    EXPECT_DOUBLE_EQ(price.GetSumValueForNextCount(0), 0);
    // The linear kinds take the count as levels to add: three increases of 2 make 6.
    EXPECT_DOUBLE_EQ(price.GetDifferentValueForNextCount(3), 6);
    EXPECT_DOUBLE_EQ(price.GetValueForCount(0), 0);
    EXPECT_DOUBLE_EQ(price.GetValueForCount(4), 16);

    EXPECT_EQ(prestige.GetSumValueForNextCount(3), 36);
    EXPECT_EQ(prestige.GetSumValueForNextCount(0), 0);
    EXPECT_EQ(prestige.GetDifferentValueForNextCount(3), 6);
    EXPECT_EQ(prestige.GetValueForCount(4), 16);
    EXPECT_EQ(prestige.GetValueForCount(0), 0);
}

TEST(IncrementQueries, PowerPricesOfTheNextLevels) {
    Level level(3, 100);
    DoublePowerIncrement price(level, 100, 1.5, false); // 225 now

    EXPECT_DOUBLE_EQ(price.GetValueForCount(3), 225);
    // Count 0 gives 0 here, although Value() of a power increment at level 0 is the base.
    EXPECT_DOUBLE_EQ(price.GetValueForCount(0), 0);
    // The power kinds take this argument as the level to reach, not as levels to add. From level 3
    // the 4 means one step, 337.5 − 225, while a linear increment would take four.
    EXPECT_DOUBLE_EQ(price.GetDifferentValueForNextCount(4), 337.5 - 225);
    EXPECT_DOUBLE_EQ(price.GetSumValueForNextCount(1), 225);
    // As a geometric sum this is 225 · (1.5² − 1) / (1.5 − 1) = 562.5, the same as adding both
    // prices.
    EXPECT_DOUBLE_EQ(price.GetSumValueForNextCount(2), 225 + 337.5);
    EXPECT_DOUBLE_EQ(price.GetSumValueForNextCount(0), 0);

    DoublePowerIncrement flat(level, 100, 1, false);
    EXPECT_FALSE(std::isfinite(flat.GetSumValueForNextCount(2))) << "the geometric sum divides by increase − 1";

    IntPowerIncrement intPower(level, 3, 2, false); // 12 now
    EXPECT_EQ(intPower.GetValueForCount(4), 24);
    EXPECT_EQ(intPower.GetValueForCount(0), 0);
    EXPECT_EQ(intPower.GetDifferentValueForNextCount(4), 12);
    EXPECT_THROW(intPower.GetSumValueForNextCount(2), Engine::NotImplementedError);
    EXPECT_THROW(intPower.GetCountIterationForValue(100), Engine::NotImplementedError);
}

TEST(IncrementQueries, CappedIncrementsPriceFromTheUncappedRunningValue) {
    Level level(3, 100);
    DoubleMaxPowerIncrement power(level, 100, 120, 1.5, false); // 225 behind the cap of 120
    ASSERT_DOUBLE_EQ(power.Value(), 120);
    EXPECT_DOUBLE_EQ(power.GetSumValueForNextCount(0), 0);
    EXPECT_DOUBLE_EQ(power.GetSumValueForNextCount(1), 120) << "a single level costs the capped value";
    // For two levels the cap plays no part: the sum is 562.5, not 2 · 120.
    EXPECT_DOUBLE_EQ(power.GetSumValueForNextCount(2), 225 + 337.5);
    EXPECT_DOUBLE_EQ(power.GetDifferentValueForNextCount(4), 337.5 - 225);
    EXPECT_DOUBLE_EQ(power.GetValueForCount(3), 225) << "the curve itself is not capped";

    Level other(4, 100);
    IntMaxLinearIncrement linear(other, 10, 20, 4, false); // 22 behind the cap of 20
    ASSERT_EQ(linear.Value(), 20);
    EXPECT_EQ(linear.GetSumValueForNextCount(0), 0);
    EXPECT_EQ(linear.GetSumValueForNextCount(1), 20);
    // Gives 48, where two capped prices would give 40.
    EXPECT_EQ(linear.GetSumValueForNextCount(2), 22 + 26);
    EXPECT_EQ(linear.GetDifferentValueForNextCount(3), 12);
    EXPECT_EQ(linear.GetValueForCount(5), 26);
}

TEST(IncrementQueries, CountingByStepping) {
    struct Case {
        const char* what;
        int level;
        int maxLevel;
        double budget;
        // A count of at least 1 is applied to what the budget affords, before the limit by the
        // levels left. At level 3 of 3 a budget of 1000 affords some levels and is limited to 0,
        // while a budget of 5 affords none and gives 1.
        int expected;
    };
    // Value 10 and increase 2 at level 1 (no zero level).
    const Case cases[] = {
        {"10 and 12 fit into 33, 14 would need 14 of the 11 left", 1, 100, 33, 2},
        {"exactly the price of one level", 1, 100, 10, 1},
        {"10 + 12 + 14 = 36", 1, 100, 36, 3},
        {"a budget below the price still counts 1", 1, 100, 5, 1},
        {"two levels left", 1, 3, 1000, 2},
        {"at the maximum an affordable count is limited to 0", 3, 3, 1000, 0},
        {"at the maximum a count of 0 still gives 1", 3, 3, 5, 1},
    };
    for (const Case& c : cases) {
        Level level(c.level, c.maxLevel);
        // Works the base back from the wanted price. At level 3 the base is 10 − 2 · 2 = 6, and
        // two increases bring it to 10 again, so every row starts from the same price.
        DoubleLinearIncrement price(level, 10 - 2 * (c.level - 1), 2, false); // 10 at the case's level
        IntLinearIncrement intPrice(level, 10 - 2 * (c.level - 1), 2, false);
        ASSERT_DOUBLE_EQ(price.Value(), 10);
        EXPECT_EQ(price.GetCountIterationForValue(c.budget), c.expected) << "double: " << c.what;
        EXPECT_EQ(intPrice.GetCountIterationForValue(c.budget), c.expected) << "int: " << c.what;
    }
}

TEST(IncrementQueries, SteppingStopsAfterTenThousandLevels) {
    // With a constant price of 1 the budget would pay for 1e9 levels and the maximum level is out
    // of reach, so only the step limit can end the count.
    Level level(1, INT_MAX);
    DoubleLinearIncrement costless(level, 1, 0, false);
    EXPECT_EQ(costless.GetCountIterationForValue(1e9), 10000);
}

TEST(IncrementQueries, CappedLinearStepsFromTheUncappedRunningValue) {
    Level level(4, 100);
    IntMaxLinearIncrement linear(level, 10, 20, 4, false); // 22 behind the cap of 20
    // From 22: 22 fits into 45, 26 would need 26 of the 23 left. From the capped 20 it would be 2.
    EXPECT_EQ(linear.GetCountIterationForValue(45), 1);
    // 22 + 26 is exactly 48, so a budget that is used up completely still buys the last level.
    EXPECT_EQ(linear.GetCountIterationForValue(48), 2);
}

TEST(IncrementQueries, CountingByLogarithm) {
    struct Case {
        const char* what;
        double budget;
        int maxLevel;
        // The count is log2(budget / 100 + 1), cut to a whole number: 700 gives log2(8) = 3, 750
        // gives 3.09 and 699 gives just under 3, so 2. The exact row is the one that would reveal
        // a rounding loss.
        int expected;
    };
    // Value 100 and increase 2 at level 1: 100, 200, 400, ... (700 buys three levels).
    const Case cases[] = {
        {"exactly three levels", 700, 100, 3},
        {"a little more than three levels", 750, 100, 3},
        {"a little less than three levels", 699, 100, 2},
        {"below one level still counts 1", 50, 100, 1},
        {"only one level left", 1e9, 2, 1},
    };
    for (const Case& c : cases) {
        Level level(1, c.maxLevel);
        DoublePowerIncrement price(level, 100, 2, false);
        EXPECT_EQ(price.GetCountIterationForValue(c.budget), c.expected) << c.what;
    }

    Level level(1, 100);
    DoublePowerIncrement flat(level, 100, 1, false);
    EXPECT_EQ(flat.GetCountIterationForValue(1000), 1) << "base 1 has no logarithm: NaN converts to 0, then 1";
}

TEST(IncrementQueries, CappedPowerCountsFromTheUncappedRunningValue) {
    Level level(2, 100);
    DoubleMaxPowerIncrement power(level, 100, 120, 2, false); // 200 behind the cap of 120
    // From 200: log2(1000 / 200 + 1) = 2.58. From the capped 120 it would be log2(9.33) = 3.2.
    EXPECT_EQ(power.GetCountIterationForValue(1000), 2);
}

// A plain cast to int is undefined in C++ for NaN and for values out of range, so these rows
// settle a result for each of them.
TEST(DoubleToInt, TruncatesSaturatesAndMapsNonFiniteValues) {
    struct Case {
        double in;
        int out;
    };
    // Positive infinity does not follow the saturation rule: 1e12 becomes INT_MAX, but INFINITY
    // becomes INT_MIN.
    const Case cases[] = {
        {2.9, 2},        {-2.9, -2},       {0.0, 0},          {2147483647.9, INT_MAX}, {-2147483648.9, INT_MIN},
        {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::nan(""), 0}, {INFINITY, INT_MIN},     {-INFINITY, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleToInt(c.in), c.out) << "converting " << c.in;
    }
}

} // namespace
