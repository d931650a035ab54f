/*
 * Both setters store first and raise second, so listeners reading the booster back see the new
 * state; SetValue also raises for an equal value.
 */
#include "common/boosters/common/Booster.h"

namespace Zelt::Boosters::Common {

Booster::Booster(double value, bool isActive) : _value(value), _isActive(isActive) {}

void Booster::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

void Booster::SetValue(double value) {
    _value = value;
    _valueChanged.Raise(value);
}

} // namespace Zelt::Boosters::Common
