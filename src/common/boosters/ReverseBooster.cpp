/*
 * Turns a share into the factor that remains after it is taken off, following the original through
 * its change event. Construction and later changes share Recalculate.
 */
#include "common/boosters/ReverseBooster.h"

namespace Zelt::Boosters {

ReverseBooster::ReverseBooster(Zelt::Common::Values::IValue<double>& originalValue) : _originalValue(&originalValue) {
    _originalValue->ValueChanged().Add<&ReverseBooster::OriginalValueOnValueChanged>(this);
    Recalculate();
}

ReverseBooster::~ReverseBooster() {
    _originalValue->ValueChanged().Remove<&ReverseBooster::OriginalValueOnValueChanged>(this);
}

void ReverseBooster::SetActive(bool isActive) {
    if (isActive != _isActive) {
        _isActive = isActive;
        _activeChanged.Raise(isActive);
    }
}

// The event's argument is not used: the original is read again.
void ReverseBooster::OriginalValueOnValueChanged(double) { Recalculate(); }

void ReverseBooster::Recalculate() {
    const double value = _baseValue - _originalValue->Value();
    // An original of 0.25 gives 0.75; 1 or 1.5 gives 0.0001. Only results at or below 0 are
    // replaced, so 0.99995 still gives about 0.00005.
    _value = value <= 0 ? _smallestValue : value;
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Boosters
