/*
 * Compares the texts that ScientificNotationExtension makes from numbers with fixed expected
 * strings, and checks how ScientificNotationData splits a double into a mantissa and a power of
 * ten. From 1000 up the text has two cut decimals and a suffix that changes with every factor of
 * 1000; below that it is a plain number. The tables hold hand-picked edges, while one loop walks
 * the powers from 10^3 to 10^308 and works out the suffix on its own. The locale test changes
 * process-wide state and puts it back before it checks anything.
 */
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "common/scientific_notation/ScientificNotationData.h"
#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/core/Errors.h"

namespace Zelt::ScientificNotation {

// Forwards to the one-argument double overload, which cuts the whole part below 1000 instead of
// rounding it to a number of digits. The tests for that form reach it through the ShortForm helper
// below.
struct ScientificNotationExtensionTestAccess {
    static std::string ShortForm(double value) { return ScientificNotationExtension::ToScnString(value); }
};

} // namespace Zelt::ScientificNotation

namespace {

using Zelt::ScientificNotation::ScientificNotationData;
using Zelt::ScientificNotation::ScientificNotationExtension;
using Zelt::ScientificNotation::ScientificNotationExtensionTestAccess;

std::string ShortForm(double value) { return ScientificNotationExtensionTestAccess::ShortForm(value); }

struct FormatCase {
    double Value;
    const char* Expected;
};

TEST(ScientificNotationExtension, ShortFormOfTheWorkedValues) {
    // The two-letter suffixes count in base 26 after T: 2e15 is aa, 2e90 is 25 steps later at az,
    // and 2e93 carries into the first letter as ba. The largest double, about 1.7976e308, is
    // 179.76 times 10^306 and ends at dt.
    const FormatCase cases[] = {
        {1234, "1.23K"},
        {12345, "12.34K"},
        {123456, "123.45K"},
        {1500000, "1.50M"},
        {9.87654e12, "9.87T"},
        {2e15, "2.00aa"},
        {2e18, "2.00ab"},
        {2e90, "2.00az"},
        {2e93, "2.00ba"},
        {DBL_MAX, "179.76dt"},
        // Below 1000 the whole part is written as it is, cut and not rounded.
        {999.99, "999"},
        {0.0, "0"},
        {0.75, "0"},
        {1001, "1.00K"},
        {999999, "999.99K"},
        // The sign is written on both paths.
        {-1234, "-1.23K"},
        {-5.7, "-5"},
        // The decimals are cut: 1999 is 1.99K, not 2.00K.
        {1999, "1.99K"},
        {19999999, "19.99M"},
        // But the integer itself is rounded to the nearest one first.
        {1239.5, "1.24K"},
        {1239.4, "1.23K"},
        // Beyond 15 significant digits the number is read as zeros.
        {123456789012345678.0, "123.45aa"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(ShortForm(c.Value), c.Expected) << "short form of " << c.Value;
    }
}

// The order of rounding and choosing the suffix matters here: 9999.5 becomes 10000 first and then
// reads 10.00K, while cutting it directly would give 9.99K. The value with fourteen nines at e299
// fits in 15 digits, so it does not round up and keeps dq.
TEST(ScientificNotationExtension, ValuesJustUnderAPowerOfTenThatRoundUpGetTheNextSuffix) {
    // The rounded digits decide the suffix, so these read as the power they round to.
    const FormatCase cases[] = {
        {9999.5, "10.00K"},
        {999999.5, "1.00M"},
        {99999999999999.7, "100.00T"},
        {9.9999999999999999e20, "1.00ac"},
        {9.9999999999999e299, "999.99dq"},
        {1e300, "1.00dr"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(ShortForm(c.Value), c.Expected) << "short form of " << c.Value;
    }
}

// Gives the suffix of 1000^(n + 1), so n = 0 is K and n = 3 is T. From n = 4 the two letters are
// the quotient and remainder by 26: n = 101 gives 97, which is 3 * 26 + 19, hence "dt". A negative
// n would index before the array; the loop below starts at p = 3, which gives 0.
std::string SuffixForThousandsPower(int n) {
    const char* standard[] = {"K", "M", "B", "T"};
    if (n < 4) {
        return standard[n];
    }
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    return std::string(1, letters[static_cast<std::size_t>((n - 4) / 26)]) +
           letters[static_cast<std::size_t>((n - 4) % 26)];
}

TEST(ScientificNotationExtension, EveryPowerOfTenAndTheValueJustBelowIt) {
    // 10^p is 1, 10 or 100 of the suffix for 1000^(p / 3); each three powers move the suffix on.
    const char* ones[] = {"1.00", "10.00", "100.00"};
    // The third entry ends in .90 because 0.9999 of a million is 999900, or 999.90K. The other two
    // are 9999 and 99990, which read 9.99K and 99.99K.
    const char* nines[] = {"9.99", "99.99", "999.90"};
    for (int p = 3; p <= 308; ++p) {
        const double power = std::stod("1e" + std::to_string(p));
        const std::string expected = ones[p % 3] + SuffixForThousandsPower(p / 3 - 1);
        ASSERT_EQ(ShortForm(power), expected) << "10^" << p;
        // At p = 3 the value just below is 999.9, which has no suffix and would ask the helper for
        // n = -1.
        if (p > 3) {
            // Far enough below that rounding to an integer does not carry back up to 10^p.
            const double below = power * 0.9999;
            const int q = p - 1;
            ASSERT_EQ(ShortForm(below), nines[q % 3] + SuffixForThousandsPower(q / 3 - 1)) << "just below 10^" << p;
        }
    }
}

// INT_MAX is 2147483647 and LLONG_MAX about 9.22e18, so the limits of both types are covered. The
// cast in the last case selects the long long overload.
TEST(ScientificNotationExtension, IntegerOverloadsUseTheShortForm) {
    EXPECT_EQ(ScientificNotationExtension::ToScnString(1234), "1.23K");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(-5), "-5");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(999), "999");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(INT_MAX), "2.14B");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(3000000000L), "3.00B");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(LLONG_MAX), "9.22ab");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(static_cast<long long>(-4'560'000)), "-4.56M");
}

TEST(ScientificNotationExtension, SmallValuesAreRoundedToTheDigitsTiesToEven) {
    struct Case {
        double Value;
        int Digits;
        const char* Expected;
    };
    // The ties are real ones, since 12.5, 0.125, 0.375 and 0.625 are exact in binary. Trailing
    // zeros are dropped, so 5.0 with two digits is "5". The choice of form is made before
    // rounding: -999.5 is below 1000 in size, so it becomes "-1000" and not "-1.00K".
    const Case cases[] = {
        {12.5, 0, "12"},
        {13.5, 0, "14"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {-0.625, 2, "-0.62"},
        {999.994, 2, "999.99"},
        {0.1 + 0.2, 2, "0.3"},
        {5.0, 2, "5"},
        {-3.14159, 3, "-3.142"},
        {1e-7, 2, "0"},
        {123.456, 15, "123.456"},
        {-999.5, 0, "-1000"},
        // At and above 1000 the digits do not matter: the short form is used.
        {1234.5, 0, "1.23K"},
        {1234.5, 2, "1.23K"},
        {-2e15, 2, "-2.00aa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScientificNotationExtension::ToScnString(c.Value, c.Digits), c.Expected)
            << c.Value << " with " << c.Digits << " digits";
    }
    // The accepted digit counts run from 0 to 15, both used in the table above; these two lie just
    // outside.
    EXPECT_THROW(ScientificNotationExtension::ToScnString(1.5, -1), Engine::ArgumentError);
    EXPECT_THROW(ScientificNotationExtension::ToScnString(1.5, 16), Engine::ArgumentError);
}

TEST(ScientificNotationExtension, NonFiniteValuesHaveNames) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ScientificNotationExtension::ToScnString(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(infinity, 2), "Infinity");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(-infinity, 0), "-Infinity");
}

// A numeric facet with a decimal comma, as some players' machines have.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit '3', asks for groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ScientificNotationExtension, TextsDoNotDependOnTheLocale) {
    // Streams follow the C++ global locale and the printf family follows the C one, so both are
    // changed. The locale object owns the new facet and deletes it. The current C locale name is
    // copied into a string because a later setlocale call may overwrite the returned buffer.
    const std::locale previousLocale = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string previousCLocale = std::setlocale(LC_ALL, nullptr);
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    // The first installed name wins. With none installed the C locale stays as it was, and the
    // facet above is what the texts are tested against.
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    const std::string small = ScientificNotationExtension::ToScnString(1.25, 2);
    const std::string large = ScientificNotationExtension::ToScnString(1234567.0, 2);
    std::setlocale(LC_ALL, previousCLocale.c_str());
    std::locale::global(previousLocale);
    EXPECT_EQ(small, "1.25");
    EXPECT_EQ(large, "1.23M");
}

TEST(ScientificNotationData, SplitsAnOrderOffFrom10To14) {
    struct Case {
        double Value;
        int Order;
        double Mantissa;
    };
    // A value from 1e15 up is divided until its mantissa lies in [1e14, 1e15): 1.5e20 becomes
    // 1.5e14 with order 6. Smaller values keep order 0, and so does -1e20, which is stored whole.
    const Case cases[] = {
        {1.5e20, 6, 1.5e14}, {5000, 0, 5000},   {99999999999999.0, 0, 99999999999999.0},
        {1e14, 0, 1e14},     {1e15, 1, 1e14},   {0.25, 0, 0.25},
        {0.0, 0, 0.0},       {-1e20, 0, -1e20}, {DBL_MAX, 294, DBL_MAX / 1e294},
    };
    for (const Case& c : cases) {
        const ScientificNotationData data(c.Value);
        EXPECT_EQ(data.Order, c.Order) << c.Value;
        EXPECT_DOUBLE_EQ(data.Mantissa, c.Mantissa) << c.Value;
    }
    EXPECT_EQ(ScientificNotationData::Epsilon, 14);
}

TEST(ScientificNotationData, GivesTheValueBackToDoublePrecision) {
    for (int p = -5; p <= 307; ++p) {
        const double value = 1.2345678901234 * std::pow(10.0, p);
        const ScientificNotationData data(value);
        EXPECT_DOUBLE_EQ(data.ToDouble(), value) << "1.2345678901234e" << p;
        // From 1e14 up the mantissa has to stay in its band; at p = 14 it is there already with
        // order 0.
        if (p >= 14) {
            EXPECT_GE(data.Mantissa, 1e14) << "the mantissa must keep 15 digits for 1.23e" << p;
            EXPECT_LT(data.Mantissa, 1e15) << "the mantissa must keep 15 digits for 1.23e" << p;
        }
    }
    EXPECT_EQ(ScientificNotationData(5000).ToDouble(), 5000.0);
}

TEST(ScientificNotationData, KeepsNonFiniteValuesAsTheyAre) {
    const ScientificNotationData nan(std::numeric_limits<double>::quiet_NaN());
    // NaN is unequal to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(nan.Mantissa));
    EXPECT_EQ(nan.Order, 0);
    const ScientificNotationData infinity(std::numeric_limits<double>::infinity());
    EXPECT_EQ(infinity.Mantissa, std::numeric_limits<double>::infinity());
    EXPECT_EQ(infinity.Order, 0);
}

} // namespace
