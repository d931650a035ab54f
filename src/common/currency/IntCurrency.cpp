/*
 * Holds an int amount, doing its sums in 64 bits and then narrowing them. Successful changes are
 * stored first and announced afterwards.
 */
#include "common/currency/IntCurrency.h"

#include <cstdint>

#include "engine/core/Errors.h"

namespace Zelt::Common::Currency {

namespace {

void RequireNotNegative(int value) {
    if (value < 0) {
        throw Engine::ArgumentError("The value cannot be less than zero");
    }
}

// Keeps the low 32 bits: 2147483647 plus 1 becomes -2147483648.
int Wrap(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

} // namespace

IntCurrency::IntCurrency(int value) { Set(value); }

void IntCurrency::Set(int value) {
    _value = value;
    _valueChanged.Raise(_value);
}

void IntCurrency::Add(int value) {
    RequireNotNegative(value);
    _value = Wrap(static_cast<std::int64_t>(_value) + value);
    _valueChanged.Raise(_value);
    // Carries the amount added, whereas ValueChanged just before it carried the new total.
    _added.Raise(value);
}

void IntCurrency::AddSilent(int value) {
    RequireNotNegative(value);
    _value = Wrap(static_cast<std::int64_t>(_value) + value);
    _valueChanged.Raise(_value);
}

bool IntCurrency::TrySpend(int value) {
    // Spending the exact amount held succeeds and leaves 0; asking 8 of 5 reports a shortfall of
    // 3.
    if (value > _value) {
        _failedSpend.Raise(Wrap(static_cast<std::int64_t>(value) - _value));
        return false;
    }
    _value = Wrap(static_cast<std::int64_t>(_value) - value);
    _valueChanged.Raise(_value);
    return true;
}

bool IntCurrency::CheckSpend(int value) const { return value <= _value; }

} // namespace Zelt::Common::Currency
