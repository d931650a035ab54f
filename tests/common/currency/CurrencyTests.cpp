/*
 * Checks three currencies that share one interface but differ in number type and in how they treat
 * negative additions. A typed fixture runs the common rules for each type, starting at 100 and
 * logging three events; plain tests then cover what differs, such as refused negatives, fractions,
 * not-a-number and wrapping integers. Log entries are compared as text and in order, so both the
 * set of events raised and their sequence are part of the contract.
 */
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/currency/DoubleCurrency.h"
#include "common/currency/IntCurrency.h"
#include "common/currency/LongCurrency.h"
#include "engine/core/Errors.h"
#include "support/common/values/EventLog.h"

namespace {

using namespace Zelt::Common::Currency;
using TestSupport::Entries;
using TestSupport::EventLog;

// The behaviour shared by the three currencies, run once for each of them.
template <typename TCurrency>
class Currencies : public ::testing::Test {
protected:
    // Declared before the currency, so it is destroyed after it and outlives the events that write
    // to it.
    EventLog log;
    TCurrency currency{100};

    void SetUp() override {
        log.Watch(currency.ValueChanged(), "ValueChanged");
        log.Watch(currency.Added(), "Added");
        log.Watch(currency.FailedSpend(), "FailedSpend");
    }
};

using CurrencyTypes = ::testing::Types<IntCurrency, DoubleCurrency, LongCurrency>;
// Instantiates each TYPED_TEST below once per listed type. The expected texts are shared, so a
// double of 100 has to be logged as "100", without a fraction.
TYPED_TEST_SUITE(Currencies, CurrencyTypes);

TYPED_TEST(Currencies, SetRaisesEvenWhenUnchanged) {
    // The fixture is a dependent base class here, so its members are found only through this->.
    this->currency.Set(100);
    this->currency.Set(40);
    EXPECT_EQ(this->log.Take(), (Entries{"ValueChanged(100)", "ValueChanged(40)"}));
}

TYPED_TEST(Currencies, AddRaisesValueChangedThenAddedAlsoForZero) {
    this->currency.Add(5);
    this->currency.Add(0);
    EXPECT_EQ(this->log.Take(), (Entries{"ValueChanged(105)", "Added(5)", "ValueChanged(105)", "Added(0)"}));
}

TYPED_TEST(Currencies, AddSilentIsHiddenFromAddedListenersOnly) {
    // The balance still changes, so ValueChanged is still raised; only the Added entry is missing.
    this->currency.AddSilent(5);
    EXPECT_EQ(this->log.Take(), (Entries{"ValueChanged(105)"}));
}

TYPED_TEST(Currencies, TrySpend) {
    // The event carries what is missing, 101 - 100 = 1, not the amount asked for.
    EXPECT_FALSE(this->currency.TrySpend(101));
    EXPECT_EQ(this->log.Take(), (Entries{"FailedSpend(1)"})) << "a refused spend reports only the shortfall";
    EXPECT_EQ(this->currency.Value(), 100);

    EXPECT_TRUE(this->currency.TrySpend(30));
    EXPECT_EQ(this->log.Take(), (Entries{"ValueChanged(70)"}));

    // Subtracting -10 from 70 raises the balance to 80, which the next spend then uses up exactly.
    EXPECT_TRUE(this->currency.TrySpend(-10)) << "spending makes no sign check";
    EXPECT_EQ(this->currency.Value(), 80);

    EXPECT_TRUE(this->currency.TrySpend(80)) << "spending exactly everything succeeds";
    EXPECT_EQ(this->currency.Value(), 0);
    this->log.Take();
}

TYPED_TEST(Currencies, CheckSpendRaisesNothing) {
    EXPECT_TRUE(this->currency.CheckSpend(100));
    // A negative amount passes because it is below the balance, in line with TrySpend.
    EXPECT_TRUE(this->currency.CheckSpend(-1));
    EXPECT_FALSE(this->currency.CheckSpend(101));
    EXPECT_TRUE(this->log.Take().empty());
}

// The int and double currencies refuse negative additions; nothing changes and nothing is raised.
template <typename TCurrency>
void ExpectNegativeAdditionRefused(const char* name) {
    EventLog log;
    TCurrency currency(10);
    log.Watch(currency.ValueChanged(), "ValueChanged");
    log.Watch(currency.Added(), "Added");
    for (bool silent : {false, true}) {
        try {
            // Both branches are void calls, so the conditional works as a statement. ADD_FAILURE
            // is reached only when neither throws, and the loop goes on to try the other method.
            silent ? currency.AddSilent(-1) : currency.Add(-1);
            ADD_FAILURE() << name << (silent ? ".AddSilent(-1)" : ".Add(-1)") << " must throw";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()), "The value cannot be less than zero") << name;
        }
    }
    // Checked after both attempts, so a method that changed the balance before throwing would be
    // caught here.
    EXPECT_EQ(currency.Value(), 10) << name << " changed after a refused addition";
    EXPECT_TRUE(log.Take().empty()) << name << " raised events for a refused addition";
}

TEST(Currency, NegativeAdditionIsRefusedByIntAndDouble) {
    ExpectNegativeAdditionRefused<IntCurrency>("IntCurrency");
    ExpectNegativeAdditionRefused<DoubleCurrency>("DoubleCurrency");
}

TEST(Currency, LongCurrencyAddsNegativeAmounts) {
    EventLog log;
    LongCurrency currency(10);
    log.Watch(currency.Added(), "Added");
    // 10 - 1 - 4 leaves 5. Added is the only event watched, so AddSilent leaves no entry at all.
    currency.Add(-1);
    currency.AddSilent(-4);
    EXPECT_EQ(currency.Value(), 5);
    EXPECT_EQ(log.Take(), (Entries{"Added(-1)"}));

    currency.Set(std::numeric_limits<std::int64_t>::max());
    currency.Add(1);
    EXPECT_EQ(currency.Value(), std::numeric_limits<std::int64_t>::min()) << "long arithmetic wraps";
}

TEST(Currency, DoubleCurrencyFractionsAndNaN) {
    EventLog log;
    DoubleCurrency money(100.0);
    log.Watch(money.FailedSpend(), "FailedSpend");
    log.Watch(money.ValueChanged(), "ValueChanged");

    // The shortfall keeps its fraction: 100.5 - 100 = 0.5.
    EXPECT_FALSE(money.TrySpend(100.5));
    EXPECT_EQ(log.Take(), (Entries{"FailedSpend(0.5)"}));
    EXPECT_EQ(money.Value(), 100.0);
    EXPECT_TRUE(money.CheckSpend(100.0));

    // Comparisons with not-a-number are false, so the check has to ask whether the amount fits.
    // Asking whether it is too large would let it through and turn the balance into not-a-number.
    const double nan = std::nan("");
    EXPECT_FALSE(money.CheckSpend(nan));
    EXPECT_FALSE(money.TrySpend(nan)) << "a not-a-number amount must never be spent";
    EXPECT_EQ(money.Value(), 100.0);
    // The shortfall is computed from the amount and is itself not-a-number. Exactly one entry also
    // shows that ValueChanged was not raised.
    const Entries failed = log.Take();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], "FailedSpend(nan)");

    EXPECT_TRUE(money.TrySpend(100.0));
    EXPECT_EQ(money.Value(), 0.0);
}

TEST(Currency, IntCurrencyWrapsInsteadOfOverflowing) {
    IntCurrency gems(std::numeric_limits<int>::max());
    gems.Add(1);
    EXPECT_EQ(gems.Value(), std::numeric_limits<int>::min());
    int shortfall = 0;
    gems.FailedSpend().Add([&](int value) { shortfall = value; });
    // The balance is now the smallest int, so the shortfall is 2147483647 + 2147483648 =
    // 4294967295, which is -1 in 32 bits.
    EXPECT_FALSE(gems.TrySpend(std::numeric_limits<int>::max()));
    EXPECT_EQ(shortfall, -1) << "the shortfall max - min wraps to -1 rather than overflowing";
}

} // namespace
