/*
 * Holds a double amount and announces its changes. Each mutator stores the new amount before
 * raising, so listeners reading Value() are up to date.
 */
#include "common/currency/DoubleCurrency.h"

#include "engine/core/Errors.h"

namespace Zelt::Common::Currency {

namespace {

void RequireNotNegative(double value) {
    if (value < 0) {
        throw Engine::ArgumentError("The value cannot be less than zero");
    }
}

} // namespace

DoubleCurrency::DoubleCurrency(double value) { Set(value); }

void DoubleCurrency::Set(double value) {
    _value = value;
    _valueChanged.Raise(_value);
}

void DoubleCurrency::Add(double value) {
    // Throws before anything is touched, so a refused amount changes nothing and raises nothing.
    RequireNotNegative(value);
    _value += value;
    _valueChanged.Raise(_value);
    _added.Raise(value);
}

void DoubleCurrency::AddSilent(double value) {
    RequireNotNegative(value);
    _value += value;
    _valueChanged.Raise(_value);
}

bool DoubleCurrency::TrySpend(double value) {
    if (!(value <= _value)) {
        // Spending 12 with 10 held reports 2 and leaves the amount alone.
        _failedSpend.Raise(value - _value);
        return false;
    }
    _value -= value;
    _valueChanged.Raise(_value);
    return true;
}

bool DoubleCurrency::CheckSpend(double value) const { return value <= _value; }

} // namespace Zelt::Common::Currency
