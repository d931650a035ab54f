/*
 * Tests a reward offer that is timed by the clock and priced by an exchangeable profit calculator.
 * MoneyBonus decides when the offer stands and draws a number of minutes; the calculator turns
 * those minutes into money. For these tests a fake clock lets the waits pass instantly, and the
 * shared random generator is seeded so that the draws repeat. The remaining tests take the
 * calculators on their own: when they read their sources, when they fetch new ones and what
 * happens if one is missing.
 */
#include <gtest/gtest.h>
#include <vector>

#include "common/values/DoubleValue.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "monetisation/EmptyProfitCalculator.h"
#include "monetisation/IProfitCalculator.h"
#include "monetisation/MoneyBonus.h"
#include "monetisation/MoneyProfitCalculator.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::FakeClock;
using Engine::ScopedClock;
using Game::Monetisation::EmptyProfitCalculator;
using Game::Monetisation::IProfitCalculator;
using Game::Monetisation::MoneyBonus;
using Game::Monetisation::MoneyProfitCalculator;
using Zelt::Common::Values::DoubleValue;

// The starting moment of the fake clocks; DecliningPausesAStandingOfferOnly counts its seconds
// from here.
const DateTime Noon = DateTime::FromDate(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);
// The offer runs on the local clock; a zone far from UTC makes a mix-up of the two show.
constexpr std::int64_t Offset = 5 * 3600 + 1800;

// Writes down the multipliers it is asked about and pays a fixed amount per minute.
struct RecordingCalculator final : IProfitCalculator {
    // Mutable because Calculate is const in the interface but has to record its argument.
    mutable std::vector<double> multipliers;
    // Lets a test show that pricing a reward triggers no Rebuild.
    int rebuilds = 0;
    void Rebuild() override { ++rebuilds; }
    double Calculate(double multiplier) const override {
        multipliers.push_back(multiplier);
        return multiplier * 100.0;
    }
};

class MoneyBonusTest : public ::testing::Test {
protected:
    // Fixes the shared generator's sequence, so the range test does not pass or fail by luck from
    // run to run.
    void SetUp() override { Engine::Random::Shared().Seed(20260310); }

    // Declared before scope, which refers to it, so the clock is built first and destroyed last.
    FakeClock clock{Noon, Offset};
    ScopedClock scope{clock};
};

TEST_F(MoneyBonusTest, TheFirstOfferComesFortyFiveSecondsAfterStart) {
    MoneyBonus bonus;
    EXPECT_FALSE(bonus.IsReady()) << "the offer stood right after start";
    // 44.9 s and a further 0.1 s test the limit from both sides: exactly 45 s already counts as
    // ready.
    clock.Advance(44.9);
    EXPECT_FALSE(bonus.IsReady()) << "the offer came before 45 s";
    clock.Advance(0.1);
    EXPECT_TRUE(bonus.IsReady()) << "the offer was not ready at 45 s";
    clock.Advance(3600);
    EXPECT_TRUE(bonus.IsReady()) << "an offer nobody answered went away by itself";
}

TEST_F(MoneyBonusTest, TakingItPaysTheMinutesOfIncomeAndPausesSixtySeconds) {
    DoubleValue averagePrice(10.0);
    DoubleValue visitorFlow(20.0);
    MoneyProfitCalculator calculator(averagePrice, visitorFlow);
    MoneyBonus bonus;
    bonus.SetProfitCalculator(&calculator);
    // Equal ends leave nothing to chance, so the reward can be compared with one exact figure.
    bonus.MultiplierMinutes = {3.5f, 3.5f};
    int watched = 0;
    bonus.Watched().Add([&] { ++watched; });

    clock.Advance(45);
    ASSERT_TRUE(bonus.IsReady());
    EXPECT_DOUBLE_EQ(bonus.GetReward(), 700.0) << "price 10 x 3.5 minutes x 20 visitors a minute";
    EXPECT_EQ(watched, 0) << "pricing the reward must not restart the pause";

    bonus.OnWatched();
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(bonus.IsReady()) << "the offer still stood after it was taken";
    // Closing the window after the reward was paid declines nothing.
    bonus.OnCanceled();
    EXPECT_EQ(watched, 1) << "closing the window after taking the bonus restarted the pause";

    // The clock has not moved since OnWatched, so the wait counts from the moment the bonus was
    // taken.
    clock.Advance(59.9);
    EXPECT_FALSE(bonus.IsReady()) << "the next offer came before 60 s";
    clock.Advance(0.1);
    EXPECT_TRUE(bonus.IsReady()) << "the next offer was not ready 60 s after taking the bonus";
}

// Declining pauses only an offer that stands.
struct DeclineCase {
    const char* name;
    double declineAt; // seconds after start
    bool expectWatched;
    double readyAt; // seconds after start
};

TEST_F(MoneyBonusTest, DecliningPausesAStandingOfferOnly) {
    // A decline that counts starts a 45 s pause: declined at 300, the offer returns at 345. A
    // decline at 10 changes nothing, so the first offer still comes at 45.
    const DeclineCase cases[] = {
        {"declined as soon as offered", 45, true, 90},
        {"declined long after the offer came", 300, true, 345},
        {"declined before the offer came", 10, false, 45},
        {"declined a moment before the offer came", 44.9, false, 45},
    };
    for (const DeclineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts afresh at Noon. The inner scope replaces the fixture's clock and has to
        // be in place before the bonus is made, so that the first wait is measured on local.
        FakeClock local(Noon, Offset);
        ScopedClock localScope(local);
        MoneyBonus bonus;
        int watched = 0;
        bonus.Watched().Add([&] { ++watched; });

        local.Advance(c.declineAt);
        bonus.OnCanceled();
        EXPECT_EQ(watched, c.expectWatched ? 1 : 0) << "Watched must be raised exactly when the pause restarts";

        // Set from Noon rather than advanced, so the check does not depend on declineAt: the first
        // row is checked at 89.9 s and 90 s. In the last row this is 44.9 s, the very moment of
        // the decline.
        local.SetUtcNow(Noon.AddSeconds(c.readyAt - 0.1));
        EXPECT_FALSE(bonus.IsReady()) << "the offer came back too early";
        local.SetUtcNow(Noon.AddSeconds(c.readyAt));
        EXPECT_TRUE(bonus.IsReady()) << "the offer did not come back at " << c.readyAt << " s";
    }
}

TEST_F(MoneyBonusTest, TheMinutesAreDrawnFromTheWholeRange) {
    RecordingCalculator calculator;
    MoneyBonus bonus;
    bonus.SetProfitCalculator(&calculator);
    ASSERT_EQ(bonus.MultiplierMinutes, (Engine::Vector2{3.0f, 4.0f})) << "one bonus pays 3 to 4 minutes";

    // Both start values lie beyond the far end of the range, so the first draw replaces them.
    double lowest = 10.0;
    double highest = 0.0;
    for (int i = 0; i < 400; ++i) {
        const double reward = bonus.GetReward();
        // One calculation per reward means back() is the draw just made; the assertion also stops
        // the test before back() could be called on an empty vector.
        ASSERT_EQ(calculator.multipliers.size(), static_cast<std::size_t>(i + 1));
        const double m = calculator.multipliers.back();
        ASSERT_GE(m, 3.0) << "drew " << m << " minutes";
        ASSERT_LE(m, 4.0) << "drew " << m << " minutes";
        ASSERT_DOUBLE_EQ(reward, m * 100.0) << "the reward is not what the calculator priced";
        lowest = m < lowest ? m : lowest;
        highest = m > highest ? m : highest;
    }
    // An even spread would put about 40 of the 400 draws below 3.1 and as many above 3.9, so an
    // empty end points to a narrowed range.
    EXPECT_LT(lowest, 3.1) << "the draw never came near the lower end";
    EXPECT_GT(highest, 3.9) << "the draw never came near the upper end";
    EXPECT_NE(lowest, highest) << "every draw gave the same number";
    EXPECT_EQ(calculator.rebuilds, 0) << "pricing a reward must not rebuild the calculator";
}

TEST_F(MoneyBonusTest, PricingWithoutACalculatorIsRefused) {
    MoneyBonus bonus;
    EXPECT_THROW(bonus.GetReward(), Engine::InvalidOperationError);

    RecordingCalculator calculator;
    bonus.SetProfitCalculator(&calculator);
    EXPECT_EQ(bonus.ProfitCalculator(), &calculator);
    bonus.SetProfitCalculator(nullptr);
    EXPECT_THROW(bonus.GetReward(), Engine::InvalidOperationError) << "a dropped calculator was still used";
    // Neither refused call may have reached the calculator, not even the one made after it was set
    // and dropped.
    EXPECT_TRUE(calculator.multipliers.empty());
}

TEST(ProfitCalculators, MoneyCalculatorReadsTheCurrentValuesOfItsSources) {
    DoubleValue averagePrice(10.0);
    DoubleValue visitorFlow(20.0);
    MoneyProfitCalculator calculator(averagePrice, visitorFlow);
    EXPECT_DOUBLE_EQ(calculator.Calculate(3.5), 700.0);
    EXPECT_DOUBLE_EQ(calculator.Calculate(0.0), 0.0);

    // Changed in place, with no Rebuild before the next calculation: 12.5 x 4 x 70 = 3500.
    averagePrice.Set(12.5);
    visitorFlow.Set(70.0);
    EXPECT_DOUBLE_EQ(calculator.Calculate(4.0), 3500.0) << "the calculator kept values from before a change";
    // Sources passed directly have no provider to ask for others, so Rebuild must leave the same
    // two in use.
    calculator.Rebuild();
    EXPECT_DOUBLE_EQ(calculator.Calculate(4.0), 3500.0) << "Rebuild lost fixed sources";
}

TEST(ProfitCalculators, MoneyCalculatorTakesNewSourcesOnlyOnRebuild) {
    DoubleValue firstPrice(10.0);
    DoubleValue firstFlow(20.0);
    DoubleValue secondPrice(2.0);
    DoubleValue secondFlow(50.0);
    bool useSecond = false;
    int asked = 0;
    // The lambda captures by reference, so flipping useSecond changes what its next call returns.
    // The calculator calls it on construction and on Rebuild, not while calculating.
    MoneyProfitCalculator calculator([&] {
        ++asked;
        return useSecond ? MoneyProfitCalculator::Sources{&secondPrice, &secondFlow}
                         : MoneyProfitCalculator::Sources{&firstPrice, &firstFlow};
    });
    EXPECT_EQ(asked, 1) << "the sources must be taken when the calculator is built";
    EXPECT_DOUBLE_EQ(calculator.Calculate(3.0), 600.0);

    useSecond = true; // the business state was replaced
    // Still the first pair, 10 x 3 x 20 = 600; the second pair gives 2 x 3 x 50 = 300 once Rebuild
    // has run.
    EXPECT_DOUBLE_EQ(calculator.Calculate(3.0), 600.0) << "the sources changed without a Rebuild";
    calculator.Rebuild();
    EXPECT_EQ(asked, 2);
    EXPECT_DOUBLE_EQ(calculator.Calculate(3.0), 300.0) << "Rebuild did not take the new business's values";
}

TEST(ProfitCalculators, MoneyCalculatorRefusesMissingSources) {
    DoubleValue price(10.0);
    // Here the provider itself is empty; the next check has a working provider that returns one
    // null source.
    EXPECT_THROW(MoneyProfitCalculator(MoneyProfitCalculator::SourcesProvider{}), Engine::ArgumentError);
    EXPECT_THROW(MoneyProfitCalculator([&] {
                     return MoneyProfitCalculator::Sources{&price, nullptr};
                 }),
                 Engine::ArgumentError);

    bool missing = false;
    DoubleValue flow(20.0);
    MoneyProfitCalculator calculator([&] {
        return missing ? MoneyProfitCalculator::Sources{} : MoneyProfitCalculator::Sources{&price, &flow};
    });
    // From now on the provider returns neither source. Rebuild has to check the new pair before it
    // replaces the old one, which the last line shows with 10 x 1 x 20 = 200.
    missing = true;
    EXPECT_THROW(calculator.Rebuild(), Engine::ArgumentError);
    EXPECT_DOUBLE_EQ(calculator.Calculate(1.0), 200.0) << "a refused Rebuild must keep the old sources";
}

TEST(ProfitCalculators, EmptyCalculatorPaysTheMultiplier) {
    EmptyProfitCalculator calculator;
    calculator.Rebuild();
    for (double m : {0.0, 3.0, 3.5, 4.0, 1e9}) {
        // Exact comparison suits these doubles because the multiplier is handed back unchanged.
        EXPECT_EQ(calculator.Calculate(m), m);
    }
}

} // namespace
