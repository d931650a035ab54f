/*
 * Keeps a sum current by listening to the original value. The constructor takes the first sum
 * directly and then subscribes; the destructor takes the same handler off again.
 */
#include "common/boosters/AdditionalBooster.h"

namespace Zelt::Boosters {

AdditionalBooster::AdditionalBooster(double additionalValue, Zelt::Common::Values::IValue<double>& originalValue)
    : _value(originalValue.Value() + additionalValue), _additionalValue(additionalValue),
      _originalValue(&originalValue) {
    _originalValue->ValueChanged().Add<&AdditionalBooster::OriginalValueOnValueChanged>(this);
}

AdditionalBooster::~AdditionalBooster() {
    _originalValue->ValueChanged().Remove<&AdditionalBooster::OriginalValueOnValueChanged>(this);
}

void AdditionalBooster::SetActive(bool isActive) {
    if (isActive != _isActive) {
        _isActive = isActive;
        _activeChanged.Raise(isActive);
    }
}

void AdditionalBooster::OriginalValueOnValueChanged(double value) {
    // Works from the value the event carries: with an amount of 0.5, a raised 2 gives 2.5.
    _value = value + _additionalValue;
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Boosters
