/*
 * Checks the single boosters: how each derives its value from a source, when it raises its events
 * and whether it unsubscribes on destruction. A source raises its change event, the booster
 * recomputes and raises its own, and a recorder collects the result. Some boosters use the
 * argument of the source's event and others read the source again, which the tests separate by
 * raising an argument that differs from the stored value. Sources are declared outside the inner
 * blocks so that they can be changed after the boosters are gone.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "common/boosters/AdditionalBooster.h"
#include "common/boosters/IntVariableBoosterValue.h"
#include "common/boosters/ReverseBooster.h"
#include "common/boosters/VariableBoosterValue.h"
#include "common/boosters/common/Booster.h"
#include "common/boosters/common/BoosterValue.h"
#include "common/boosters/common/IncrementalBooster.h"
#include "common/boosters/groups/MultiplyBoosterGroup.h"
#include "common/increments/DoubleLinearIncrement.h"
#include "common/upgrade/Level.h"
#include "common/values/ISettable.h"
#include "common/values/IntValue.h"

namespace {

using namespace Zelt::Boosters;
using Zelt::Boosters::Common::Booster;
using Zelt::Boosters::Common::BoosterValue;
using Zelt::Boosters::Common::IncrementalBooster;
using Zelt::Boosters::Groups::MultiplyBoosterGroup;
using Zelt::Common::Values::IntValue;

// A stored double that raises on every write.
class StoredDouble : public Zelt::Common::Values::ISettable<double> {
public:
    explicit StoredDouble(double value) : _value(value) {}
    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    // Stores before raising, so a handler that reads the source back sees the new value.
    void Set(double value) override {
        _value = value;
        _valueChanged.Raise(value);
    }
    // Raises an argument that differs from the stored value, to tell readers from argument users.
    void RaiseOnly(double argument) { _valueChanged.Raise(argument); }

private:
    double _value;
    Engine::Event<double> _valueChanged;
};

// Records both events of a booster until it is destroyed, which must happen before the booster
// goes. As a template it also takes boosters with int values, and the type is deduced from the
// constructor argument.
template <typename TBooster>
struct BoosterEvents {
    explicit BoosterEvents(TBooster& booster) : _booster(booster) {
        // The auto parameter accepts int as well as double, and the cast brings both into one
        // vector.
        _value = booster.ValueChanged().Add([this](auto v) { Values.push_back(static_cast<double>(v)); });
        _active = booster.ActiveChanged().Add([this](bool a) { Active.push_back(a); });
    }
    ~BoosterEvents() {
        _booster.ValueChanged().Remove(_value);
        _booster.ActiveChanged().Remove(_active);
    }
    std::vector<double> Values;
    std::vector<bool> Active;

private:
    TBooster& _booster;
    Engine::EventHandle _value, _active;
};

// How a checkout applies the money bonus.
double Earned(double money, const IBooster& bonus) { return bonus.IsActive() ? money * bonus.Value() : money; }

TEST(Booster, KeepsItsValueWhileOffAndIsAppliedOnlyWhileOn) {
    Booster bonus(1.5, false);
    EXPECT_DOUBLE_EQ(bonus.Value(), 1.5);
    // The value stays 1.5 while the booster is off; it is the caller that must look at the flag
    // before multiplying.
    EXPECT_DOUBLE_EQ(Earned(10, bonus), 10);

    bonus.SetActive(true);
    EXPECT_DOUBLE_EQ(Earned(10, bonus), 15);
    bonus.SetActive(false);
    EXPECT_DOUBLE_EQ(bonus.Value(), 1.5);
    EXPECT_DOUBLE_EQ(Earned(10, bonus), 10);
}

TEST(Booster, PlainBoostersRaiseActiveChangedEveryTimeTheOthersOnlyOnAChange) {
    StoredDouble source(0.3);
    // An empty group has the value 1, so it serves as a neutral factor here.
    MultiplyBoosterGroup group;
    Booster plain(1.5, false);
    BoosterValue mirrored(source, false);
    AdditionalBooster additional(0.5, source);
    ReverseBooster reverse(source);
    VariableBoosterValue<StoredDouble, MultiplyBoosterGroup> variable(source, group);
    IntValue i(2);
    // One object serves as both base and factor, since this test looks only at the active flag.
    IntVariableBoosterValue<IntValue, IntValue> intVariable(i, i);

    BoosterEvents plainEvents(plain);
    BoosterEvents mirroredEvents(mirrored);
    BoosterEvents additionalEvents(additional);
    BoosterEvents reverseEvents(reverse);
    BoosterEvents variableEvents(variable);
    BoosterEvents intVariableEvents(intVariable);

    // The second pass repeats the first write. Plain and mirrored start off, so a booster that
    // raised only on changes would record one true, not two.
    for (int repeat = 0; repeat < 2; ++repeat) {
        plain.SetActive(true);
        mirrored.SetActive(true);
        additional.SetActive(true);
        reverse.SetActive(true);
        variable.SetActive(true);
        intVariable.SetActive(true);
    }
    // For the four boosters that start active, this is the first write that really changes the
    // flag, so it is their only entry.
    additional.SetActive(false);
    reverse.SetActive(false);
    variable.SetActive(false);
    intVariable.SetActive(false);

    EXPECT_EQ(plainEvents.Active, (std::vector<bool>{true, true}));
    EXPECT_EQ(mirroredEvents.Active, (std::vector<bool>{true, true}));
    EXPECT_EQ(additionalEvents.Active, (std::vector<bool>{false})) << "active from the start";
    EXPECT_EQ(reverseEvents.Active, (std::vector<bool>{false}));
    EXPECT_EQ(variableEvents.Active, (std::vector<bool>{false}));
    EXPECT_EQ(intVariableEvents.Active, (std::vector<bool>{false}));
    EXPECT_FALSE(additional.IsActive());
}

TEST(BoosterValue, MirrorsItsBaseValueAndLeavesItWhenDestroyed) {
    StoredDouble source(2.5);
    {
        // The source was set before the booster existed, so the constructor has to read it instead
        // of waiting for an event.
        BoosterValue booster(source, true);
        EXPECT_DOUBLE_EQ(booster.Value(), 2.5) << "the starting 1 must be replaced by the source's value";
        EXPECT_TRUE(booster.IsActive());
        EXPECT_EQ(&booster.BaseValue(), &source);
        BoosterEvents events(booster);

        source.Set(3);
        EXPECT_DOUBLE_EQ(booster.Value(), 3);
        EXPECT_EQ(events.Values, (std::vector<double>{3}));

        // Being inactive does not stop the mirroring: the value is 3, the source's current one.
        BoosterValue inactive(source, false);
        EXPECT_FALSE(inactive.IsActive());
        EXPECT_DOUBLE_EQ(inactive.Value(), 3);
        // Two boosters now listen to the source, one subscription each.
        EXPECT_EQ(source.ValueChanged().Count(), 2U);
    }
    EXPECT_EQ(source.ValueChanged().Count(), 0U);
    // Raises the source's event once more, which must find no handler of a destroyed booster.
    source.Set(4);
}

TEST(IncrementalBooster, GrowsWithTheLevelOfItsIncrement) {
    Zelt::Common::Upgrade::Level level(1, 10);
    Zelt::Common::Increments::DoubleLinearIncrement increment(level, 1.1, 0.1, false);
    {
        IncrementalBooster booster(increment, true);
        EXPECT_DOUBLE_EQ(booster.Value(), 1.1);
        BoosterEvents events(booster);

        // Goes up two levels at once, from 1.1 to 1.1 + 2 × 0.1 = 1.3, and raises a single event
        // rather than one for each level.
        level.Upgrade(2);
        EXPECT_DOUBLE_EQ(booster.Value(), 1.3);
        ASSERT_EQ(events.Values.size(), 1U);
        EXPECT_DOUBLE_EQ(events.Values[0], 1.3);
        EXPECT_EQ(&booster.Increment(), &increment);
    }
    EXPECT_EQ(increment.ValueChanged().Count(), 0U);
    // The level still drives the increment after the booster is gone, so the increment's event
    // must have no handler left.
    level.Upgrade(1);
}

TEST(AdditionalBooster, AddsItsAmountToTheOriginal) {
    StoredDouble original(2);
    AdditionalBooster booster(0.5, original);
    EXPECT_DOUBLE_EQ(booster.Value(), 2.5);
    EXPECT_TRUE(booster.IsActive());
    BoosterEvents events(booster);

    original.Set(3);
    original.RaiseOnly(4); // the event's argument is what counts

    // Setting 3 gives 3 + 0.5. The second event carries 4 while 3 is still stored, so 4.5 proves
    // that the argument was used.
    EXPECT_EQ(events.Values, (std::vector<double>{3.5, 4.5}));
}

TEST(ReverseBooster, IsOneMinusTheOriginalButStaysAboveZero) {
    struct Case {
        double original;
        double expected;
    };
    // Going over the rows, 0.3 gives 0.7; an original of 1 would give 0 and 1.5 would give -0.5,
    // so both are lifted to 0.0001. There is no upper bound: -0.5 gives 1.5.
    const Case cases[] = {{0.3, 0.7}, {0, 1}, {1, 0.0001}, {1.5, 0.0001}, {-0.5, 1.5}};
    for (const Case& c : cases) {
        StoredDouble original(c.original);
        ReverseBooster booster(original);
        EXPECT_DOUBLE_EQ(booster.Value(), c.expected) << "over " << c.original;
    }

    StoredDouble original(0.3);
    ReverseBooster booster(original);
    BoosterEvents events(booster);
    original.Set(0.75);
    original.RaiseOnly(0.9); // the handler reads the original again: still 0.75
    // ASSERT protects the indexing below from a vector that is too short.
    ASSERT_EQ(events.Values.size(), 2U);
    EXPECT_DOUBLE_EQ(events.Values[0], 0.25);
    // Computed from the event's argument, this would be 1 - 0.9 = 0.1.
    EXPECT_DOUBLE_EQ(events.Values[1], 0.25);
}

TEST(VariableBoosterValue, MultipliesTheBaseByTheGroupOnEitherChange) {
    StoredDouble income(10);
    Booster doubled(2, true);
    MultiplyBoosterGroup group(doubled);
    {
        VariableBoosterValue<StoredDouble, MultiplyBoosterGroup> boosted(income, group);
        EXPECT_DOUBLE_EQ(boosted.Value(), 20);
        EXPECT_TRUE(boosted.IsActive());
        EXPECT_EQ(&boosted.BaseValue(), &income);
        EXPECT_EQ(&boosted.BoosterGroup(), &group);
        BoosterEvents events(boosted);

        // Gives 5 × 2 = 10. Switching the member off then drops the group to 1 and the result to
        // 5, and writing 5 again raises 5 once more.
        income.Set(5);
        doubled.SetActive(false);
        income.Set(5);

        EXPECT_EQ(events.Values, (std::vector<double>{10, 5, 5})) << "raised every time, also without change";
    }
    EXPECT_EQ(income.ValueChanged().Count(), 0U);
    EXPECT_EQ(group.ValueChanged().Count(), 0U);
    // Both inputs change after the booster is gone: income directly, the group through its member.
    income.Set(1);
    doubled.SetActive(true);
}

TEST(IntVariableBoosterValue, MultipliesInWrappingIntArithmetic) {
    IntValue base(6);
    IntValue factor(7);
    {
        IntVariableBoosterValue<IntValue, IntValue> boosted(base, factor);
        EXPECT_EQ(boosted.Value(), 42);
        BoosterEvents events(boosted);

        // The factor is changed first, while the base is still 6, which gives 6 × 65536 = 393216.
        // Then 65536 × 65536 = 2^32, whose low 32 bits are all 0. Signed overflow is undefined in
        // C++, so the product must be formed in a way that defines the wrap.
        factor.Set(65536);
        base.Set(65536);

        EXPECT_EQ(boosted.Value(), 0) << "2^32 wraps to 0";
        EXPECT_EQ(events.Values, (std::vector<double>{6 * 65536, 0}));
    }
    EXPECT_EQ(base.ValueChanged().Count(), 0U);
    EXPECT_EQ(factor.ValueChanged().Count(), 0U);
}

} // namespace
