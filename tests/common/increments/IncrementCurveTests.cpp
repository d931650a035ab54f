/*
 * Checks that six increment types give the right value for the level they watch. One parameterized
 * test runs a table of curve points and reaches every level by three routes, which must agree. The
 * hand-written tests after it move a Level under live increments and look at the events raised,
 * the point where the curve restarts after a fall, and the number of subscriptions left on the
 * level. Increments subscribe to the level they are given, so each test declares the Level first
 * and it outlives them.
 */
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/increments/DoubleLinearIncrement.h"
#include "common/increments/DoubleMaxPowerIncrement.h"
#include "common/increments/DoublePowerIncrement.h"
#include "common/increments/IntLinearIncrement.h"
#include "common/increments/IntMaxLinearIncrement.h"
#include "common/increments/IntPowerIncrement.h"
#include "common/upgrade/Level.h"

namespace {

using namespace Zelt::Common::Increments;
using Zelt::Common::Upgrade::Level;

// The prefix matters to AnyIncrement: a Double kind fills its double pointer and an Int kind its
// int pointer.
enum class Kind { DoubleLinear, IntLinear, DoublePower, IntPower, DoubleMaxPower, IntMaxLinear };

const char* Name(Kind kind) {
    switch (kind) {
    case Kind::DoubleLinear:
        return "DoubleLinear";
    case Kind::IntLinear:
        return "IntLinear";
    case Kind::DoublePower:
        return "DoublePower";
    case Kind::IntPower:
        return "IntPower";
    case Kind::DoubleMaxPower:
        return "DoubleMaxPower";
    case Kind::IntMaxLinear:
        return "IntMaxLinear";
    }
    // Reached only for a value that is none of the enumerators; it keeps every path returning a
    // printable string.
    return "?";
}

// One increment of any of the six kinds, read as a double.
class AnyIncrement {
public:
    // The two capped classes take the cap before the increase, while this constructor takes the
    // increase first. The numbers share one type within each call, so swapped arguments would
    // still compile and only show up as wrong values.
    AnyIncrement(Kind kind, Level& level, double base, double increase, double max, bool hasZeroLevel) {
        // The casts run for the double kinds too, where 1.5 becomes an unused 1. For an int kind a
        // fraction would be dropped silently, so its table rows must hold whole numbers inside the
        // int range.
        const int b = static_cast<int>(base), i = static_cast<int>(increase), m = static_cast<int>(max);
        switch (kind) {
        case Kind::DoubleLinear:
            _double = std::make_unique<DoubleLinearIncrement>(level, base, increase, hasZeroLevel);
            break;
        case Kind::IntLinear:
            _int = std::make_unique<IntLinearIncrement>(level, b, i, hasZeroLevel);
            break;
        case Kind::DoublePower:
            _double = std::make_unique<DoublePowerIncrement>(level, base, increase, hasZeroLevel);
            break;
        case Kind::IntPower:
            _int = std::make_unique<IntPowerIncrement>(level, b, i, hasZeroLevel);
            break;
        case Kind::DoubleMaxPower:
            _double = std::make_unique<DoubleMaxPowerIncrement>(level, base, max, increase, hasZeroLevel);
            break;
        case Kind::IntMaxLinear:
            _int = std::make_unique<IntMaxLinearIncrement>(level, b, m, i, hasZeroLevel);
            break;
        }
    }
    // Widening an int to double is exact, so the int kinds can share the double expectations, even
    // at INT_MIN.
    double Value() const { return _double ? _double->Value() : _int->Value(); }
    int CurrentLevel() const { return _double ? _double->Level() : _int->Level(); }

private:
    // The constructor fills exactly one of these two pointers. The readers take an empty _double
    // to mean that _int is set, so a Kind added without its own case would make them dereference
    // null.
    std::unique_ptr<IIncrement<double>> _double;
    std::unique_ptr<IIncrement<int>> _int;
};

struct CurvePoint {
    Kind kind;
    double base;
    double increase;
    double max; // used by the capped kinds only
    bool hasZeroLevel;
    int level;
    // Without a zero level the curve has taken level − 1 increases, with one it has taken level
    // increases. Linear 10 and 2 at level 4 gives 10 + 3 · 2 = 16 or 10 + 4 · 2 = 18; power 100
    // and 1.5 at level 3 gives 100 · 1.5² = 225 or 100 · 1.5³ = 337.5.
    double expected;
};

// GoogleTest prints the parameter of a failing case through this operator. It finds it by
// argument-dependent lookup, so the operator has to stay in the same namespace as CurvePoint.
std::ostream& operator<<(std::ostream& out, const CurvePoint& p) {
    return out << Name(p.kind) << "(base " << p.base << ", increase " << p.increase << ", max " << p.max
               << (p.hasZeroLevel ? ", zero level" : "") << ") at level " << p.level;
}

class IncrementCurve : public testing::TestWithParam<CurvePoint> {};

// The value a level stands for must not depend on how the level got there.
TEST_P(IncrementCurve, ReadsTheCurveValueWhetherBuiltAtTheLevelSetToItOrUpgradedStepByStep) {
    const CurvePoint& p = GetParam();

    // The second number is the maximum level. The highest level in the table is 33, so 1000 never
    // limits a row.
    Level builtAt(p.level, 1000);
    AnyIncrement built(p.kind, builtAt, p.base, p.increase, p.max, p.hasZeroLevel);
    EXPECT_DOUBLE_EQ(built.Value(), p.expected) << "built over the level";
    EXPECT_EQ(built.CurrentLevel(), p.level) << "built over the level";

    // Starting from 0 makes the increment react to a jump instead of reading the level while it is
    // built. Linear 10 and 2 without a zero level must go from 0 straight to 16 when the level is
    // set to 4.
    Level jumped(0, 1000);
    AnyIncrement jumping(p.kind, jumped, p.base, p.increase, p.max, p.hasZeroLevel);
    jumped.Set(p.level);
    EXPECT_DOUBLE_EQ(jumping.Value(), p.expected) << "built at level 0, then set to the level";

    Level stepped(0, 1000);
    AnyIncrement stepping(p.kind, stepped, p.base, p.increase, p.max, p.hasZeroLevel);
    // The same linear row passes through 0, 10, 12, 14 and 16 here, so an error in a single step
    // adds up and shows at the end. For a row at level 0 the loop does nothing and the value is
    // checked as built.
    for (int i = 0; i < p.level; ++i) {
        stepped.Upgrade(1);
    }
    EXPECT_DOUBLE_EQ(stepping.Value(), p.expected) << "built at level 0, then upgraded one level at a time";
    EXPECT_EQ(stepping.CurrentLevel(), p.level) << "upgraded one level at a time";
}

// −2^31 is exact in a double, so the wrap rows compare without rounding. The linear one is INT_MAX
// + 1 at level 2.
constexpr double IntMin = INT_MIN;

// clang-format off
const CurvePoint CurvePoints[] = {
    // kind                base     increase max  zero   level expected
    // Linear: level 0 is 0 without a zero level, the base with one.
    {Kind::DoubleLinear,   10,      2,       0,   false, 0,    0},
    {Kind::DoubleLinear,   10,      2,       0,   false, 1,    10},
    {Kind::DoubleLinear,   10,      2,       0,   false, 4,    16},
    {Kind::DoubleLinear,   10,      2,       0,   true,  0,    10},
    {Kind::DoubleLinear,   10,      2,       0,   true,  1,    12},
    {Kind::DoubleLinear,   10,      2,       0,   true,  4,    18},
    {Kind::DoubleLinear,   0.5,     0.25,    0,   false, 3,    1},
    {Kind::IntLinear,      5,       3,       0,   false, 0,    0},
    {Kind::IntLinear,      5,       3,       0,   false, 1,    5},
    {Kind::IntLinear,      5,       3,       0,   false, 3,    11},
    {Kind::IntLinear,      5,       3,       0,   true,  0,    5},
    {Kind::IntLinear,      5,       3,       0,   true,  3,    14},
    {Kind::IntLinear,      INT_MAX, 1,       0,   false, 2,    IntMin}, // 32-bit wrap
    // Power: level 0 is the base either way.
    {Kind::DoublePower,    100,     1.5,     0,   false, 0,    100},
    {Kind::DoublePower,    100,     1.5,     0,   false, 1,    100},
    {Kind::DoublePower,    100,     1.5,     0,   false, 3,    225},
    {Kind::DoublePower,    100,     1.5,     0,   true,  0,    100},
    {Kind::DoublePower,    100,     1.5,     0,   true,  1,    150},
    {Kind::DoublePower,    100,     1.5,     0,   true,  3,    337.5},
    {Kind::IntPower,       3,       2,       0,   false, 0,    3},
    {Kind::IntPower,       3,       2,       0,   false, 1,    3},
    {Kind::IntPower,       3,       2,       0,   false, 4,    24},
    {Kind::IntPower,       3,       2,       0,   true,  0,    3},
    {Kind::IntPower,       3,       2,       0,   true,  4,    48},
    {Kind::IntPower,       1,       2,       0,   false, 32,   IntMin}, // 2^31 wraps to the smallest int
    {Kind::IntPower,       1,       2,       0,   false, 33,   0},      // 2^32 wraps to 0
    // Capped power: the cap applies at every level, also at level 0.
    {Kind::DoubleMaxPower, 100,     1.5,     200, false, 0,    100},
    {Kind::DoubleMaxPower, 100,     1.5,     200, false, 2,    150},
    {Kind::DoubleMaxPower, 100,     1.5,     200, false, 3,    200},
    {Kind::DoubleMaxPower, 100,     1.5,     200, true,  1,    150},
    {Kind::DoubleMaxPower, 100,     1.5,     200, true,  2,    200},
    {Kind::DoubleMaxPower, 300,     1.5,     200, false, 0,    200},
    // Capped linear.
    {Kind::IntMaxLinear,   10,      4,       20,  false, 0,    10},
    {Kind::IntMaxLinear,   10,      4,       20,  false, 3,    18},
    {Kind::IntMaxLinear,   10,      4,       20,  false, 4,    20},
    {Kind::IntMaxLinear,   10,      4,       20,  true,  2,    18},
    {Kind::IntMaxLinear,   10,      4,       20,  true,  3,    20},
    {Kind::IntMaxLinear,   30,      4,       20,  false, 0,    20},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AllKinds, IncrementCurve, testing::ValuesIn(CurvePoints));

// ---------------------------------------------------------------------------------------------
// Following the level

template <typename T>
struct ValueEvents {
    // The handler captures this, so a recorder must stay where it was built. The tests declare it
    // after the increment, which makes the list start empty and lets the recorder go first.
    explicit ValueEvents(Zelt::Common::Values::IValue<T>& value) : _value(value) {
        _handle = _value.ValueChanged().Add([this](T v) { Raised.push_back(v); });
    }
    // Uses the increment once more, so the increment must still be alive at this point.
    ~ValueEvents() { _value.ValueChanged().Remove(_handle); }
    std::vector<T> Raised;

private:
    Zelt::Common::Values::IValue<T>& _value;
    Engine::EventHandle _handle;
};

TEST(IncrementFollowing, UpgradeRaisesTheNewValueOnce) {
    Level level(3, 10);
    DoublePowerIncrement price(level, 100, 1.5, false);
    // 100 · 1.5² for level 3. The test stops here if the start is wrong, since the later numbers
    // build on it.
    ASSERT_DOUBLE_EQ(price.Value(), 225);
    ValueEvents<double> events(price);

    level.Upgrade(1);

    EXPECT_DOUBLE_EQ(price.Value(), 337.5);
    // Comparing the whole list also catches a second event carrying the same value.
    EXPECT_EQ(events.Raised, (std::vector<double>{337.5}));
    EXPECT_EQ(price.Level(), 4);
}

TEST(IncrementFollowing, AnUnchangedLevelStillRaisesExceptForTheIntPower) {
    Level level(2, 10);
    DoubleLinearIncrement linear(level, 10, 2, false);
    IntPowerIncrement power(level, 3, 2, false);
    ValueEvents<double> linearEvents(linear);
    ValueEvents<int> powerEvents(power);

    // The level announces a Set even when the number stays 2. The linear increment passes that on
    // with its unchanged 10 + 2 = 12, while the int power increment filters it out.
    level.Set(2);

    EXPECT_EQ(linearEvents.Raised, (std::vector<double>{12}));
    EXPECT_TRUE(powerEvents.Raised.empty()) << "the int power increment must stay quiet when nothing moved";
}

TEST(IncrementFollowing, FallToALowerPositiveLevelRestartsTheCurveFromTheBase) {
    Level level(5, 10);
    DoubleLinearIncrement linear(level, 10, 2, false);           // 18 at level 5
    DoublePowerIncrement power(level, 100, 2, false);            // 1600 at level 5
    IntMaxLinearIncrement capped(level, 10, 20, 4, false);       // 26, capped to 20, at level 5
    DoubleMaxPowerIncrement cappedPower(level, 1, 10, 2, false); // 16, capped to 10, at level 5
    ValueEvents<double> linearEvents(linear);

    // Level 5 falls to 3, so each curve is rebuilt with two increases: 10 + 2 · 2 = 14, 100 · 2² =
    // 400, 10 + 2 · 4 = 18 and 1 · 2² = 4. Both capped values end below their caps, which shows
    // that the restart does not begin from the capped number.
    level.Worsen(2);

    EXPECT_DOUBLE_EQ(linear.Value(), 14);
    EXPECT_EQ(linearEvents.Raised, (std::vector<double>{14}));
    EXPECT_DOUBLE_EQ(power.Value(), 400);
    EXPECT_EQ(capped.Value(), 18);
    EXPECT_EQ(capped.GetDifferentValueForNextCount(1), 4);
    // The uncapped running value restarted as well: two levels from 18 cost 18 + 22.
    EXPECT_EQ(capped.GetSumValueForNextCount(2), 40);
    EXPECT_DOUBLE_EQ(cappedPower.Value(), 4);
    EXPECT_DOUBLE_EQ(cappedPower.GetSumValueForNextCount(2), 12) << "4 + 8 from the restarted running value";
    EXPECT_EQ(linear.Level(), 3);
}

TEST(IncrementFollowing, FallWithAZeroLevelRestartsFromTheBaseRatherThanTheFirstLevel) {
    // The restart counts L − 1 increases from the base for both curve shapes, so with a zero level
    // a fallen increment stands one increase below a newly built one until it falls to 0.
    Level level(4, 10);
    DoubleLinearIncrement linear(level, 10, 2, true); // 18 at level 4
    IntPowerIncrement power(level, 3, 2, true);       // 48 at level 4

    // Newly built at level 3 these would read 10 + 3 · 2 = 16 and 3 · 2³ = 24. The restart takes
    // only two increases and gives 14 and 12.
    level.Set(3);

    EXPECT_DOUBLE_EQ(linear.Value(), 14);
    EXPECT_EQ(power.Value(), 12);
}

TEST(IncrementFollowing, IntPowerRestartToLevelOneIsSilent) {
    // d = L − 1 = 0 after the restart, and the int power increment does not raise for d = 0.
    Level level(3, 10);
    IntPowerIncrement power(level, 3, 2, false); // 12 at level 3
    ValueEvents<int> events(power);

    level.Set(1);

    // The value drops from 12 to 3 without an event, so code that relies on ValueChanged alone
    // would still hold 12.
    EXPECT_EQ(power.Value(), 3);
    EXPECT_EQ(power.Level(), 1);
    EXPECT_TRUE(events.Raised.empty());
}

TEST(IncrementFollowing, FallToZeroGoesBackToTheBaseAndTheNextRiseEndsOnTheFirstLevel) {
    Level level(3, 10);
    DoubleLinearIncrement linear(level, 10, 2, false); // 14 at level 3
    DoubleMaxPowerIncrement capped(level, 100, 150, 2, false);
    // One subscription for each increment. A first-level step would add a second one, which is
    // what the counts below tell apart.
    ASSERT_EQ(level.ValueChanged().Count(), 2U) << "only the level steps follow a level above 0";
    ValueEvents<double> events(linear);

    // The base is read here although a linear increment newly built at level 0 without a zero
    // level reads 0. The two states differ and must not be treated as one.
    level.Set(0);
    EXPECT_DOUBLE_EQ(linear.Value(), 10) << "a fall to 0 goes back to the base, even without a zero level";
    EXPECT_EQ(linear.Level(), 0);
    EXPECT_DOUBLE_EQ(capped.Value(), 100);
    EXPECT_EQ(level.ValueChanged().Count(), 4U) << "both first-level steps must wait again";

    // The level step runs before the first-level step it re-subscribed behind: it announces the
    // rise from the base, then the first-level step silently puts the value on level 1.
    level.Set(3);
    // The 10 comes from the fall, the 16 from the rise of three levels, 10 + 3 · 2. The last
    // announced value is therefore not the 10 that Value() returns afterwards.
    EXPECT_EQ(events.Raised, (std::vector<double>{10, 16}));
    EXPECT_DOUBLE_EQ(linear.Value(), 10);
    EXPECT_EQ(linear.Level(), 1);
    EXPECT_DOUBLE_EQ(capped.Value(), 100) << "the first-level step writes the uncapped first value";
    EXPECT_EQ(level.ValueChanged().Count(), 2U) << "the first-level steps must unsubscribe themselves";

    // From there the curve is followed again.
    level.Upgrade(1);
    EXPECT_DOUBLE_EQ(linear.Value(), 16);
    EXPECT_EQ(linear.Level(), 4);
    EXPECT_DOUBLE_EQ(capped.Value(), 150);
}

TEST(IncrementFollowing, FirstLevelStepWaitsForALevelAboveZero) {
    Level level(0, 10);
    IntLinearIncrement prestige(level, 5, 3, false);
    // At level 0 there are two subscriptions: the level step and the first-level step that waits
    // for the rise.
    ASSERT_EQ(level.ValueChanged().Count(), 2U);

    level.Set(0);
    level.Set(-1);
    EXPECT_EQ(level.ValueChanged().Count(), 2U) << "levels of 0 or below must not trigger the first level";

    // The first rise must land on the base of 5 and not on 5 + 3, so the first level does not
    // count as an increase.
    level.Set(1);
    EXPECT_EQ(prestige.Value(), 5);
    EXPECT_EQ(prestige.Level(), 1);
    EXPECT_EQ(level.ValueChanged().Count(), 1U);
}

TEST(IncrementFollowing, SetValuesRebuildsOverTheSameLevelWithOneEvent) {
    Level level(3, 10);
    DoubleLinearIncrement price(level, 10, 2, false);
    ValueEvents<double> events(price);

    // With a zero level, level 3 gives 20 + 3 · 5 = 35. The single event shows that dropping the
    // old setup is not announced separately.
    price.SetValues(20, 5, true);
    EXPECT_DOUBLE_EQ(price.Value(), 35);
    EXPECT_EQ(price.Level(), 3);
    EXPECT_EQ(events.Raised, (std::vector<double>{35}));
    EXPECT_EQ(level.ValueChanged().Count(), 1U) << "the old subscriptions must be dropped";

    level.Set(0);
    // Rebuilding at level 0 gives the state of a new increment. The jump to 2 below then reads 20
    // + 5 = 25, where an increment that had merely fallen to 0 would stop on its first level, as
    // the test of the fall to zero shows.
    price.SetValues(20, 5, false);
    EXPECT_DOUBLE_EQ(price.Value(), 0) << "as newly built: level 0 reads 0 without a zero level";
    EXPECT_EQ(level.ValueChanged().Count(), 2U);

    level.Set(2);
    EXPECT_DOUBLE_EQ(price.Value(), 25);
}

TEST(IncrementFollowing, DestroyedIncrementsLeaveTheLevel) {
    Level waiting(0, 10);
    Level followed(2, 10);
    {
        // Each of the six kinds appears once, some over a level of 0 and some over a level of 2,
        // so both subscription states are torn down. The inner scope ends while the two levels
        // live on.
        DoubleLinearIncrement a(waiting, 10, 2, false);
        IntLinearIncrement b(waiting, 10, 2, true);
        DoublePowerIncrement c(followed, 10, 2, false);
        IntPowerIncrement d(followed, 10, 2, false);
        DoubleMaxPowerIncrement e(followed, 10, 100, 2, false);
        IntMaxLinearIncrement f(waiting, 10, 100, 2, false);
    }
    EXPECT_EQ(waiting.ValueChanged().Count(), 0U);
    EXPECT_EQ(followed.ValueChanged().Count(), 0U);

    // Under the sanitizers a left-over subscription would be a use after free here.
    waiting.Set(5);
    // Together these moves cover a rise from 0 and falls to 0, the changes that a level step or a
    // first-level step would react to.
    followed.Set(0);
    waiting.Set(0);
}

} // namespace
