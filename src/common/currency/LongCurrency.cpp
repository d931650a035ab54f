/*
 * Holds a 64-bit amount with wrapping sums. Each change is stored before ValueChanged goes out,
 * and Add then reports the amount itself through Added.
 */
#include "common/currency/LongCurrency.h"

namespace Zelt::Common::Currency {

namespace {

// Unsigned arithmetic so that overflow wraps instead of being undefined.
std::int64_t WrapAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// There is no wider standard integer to compute in, so the subtraction goes through unsigned as
// well.
std::int64_t WrapSubtract(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

} // namespace

LongCurrency::LongCurrency(std::int64_t value) { Set(value); }

void LongCurrency::Set(std::int64_t value) {
    _value = value;
    _valueChanged.Raise(_value);
}

void LongCurrency::Add(std::int64_t value) {
    _value = WrapAdd(_value, value);
    _valueChanged.Raise(_value);
    _added.Raise(value);
}

void LongCurrency::AddSilent(std::int64_t value) {
    _value = WrapAdd(_value, value);
    _valueChanged.Raise(_value);
}

bool LongCurrency::TrySpend(std::int64_t value) {
    // Compares the amounts directly rather than testing a difference, which could wrap. Spending 7
    // of 5 is refused with 2.
    if (value > _value) {
        _failedSpend.Raise(WrapSubtract(value, _value));
        return false;
    }
    _value = WrapSubtract(_value, value);
    _valueChanged.Raise(_value);
    return true;
}

bool LongCurrency::CheckSpend(std::int64_t value) const { return value <= _value; }

} // namespace Zelt::Common::Currency
