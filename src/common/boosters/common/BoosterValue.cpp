/*
 * Mirrors a source value through the setters of Booster. The base starts as an inactive 1, a
 * placeholder that the constructor overwrites at once with the requested flag and the source's
 * current value.
 */
#include "common/boosters/common/BoosterValue.h"

namespace Zelt::Boosters::Common {

BoosterValue::BoosterValue(Zelt::Common::Values::IValue<double>& baseValue, bool isActive)
    : Booster(1, false), _baseValue(&baseValue) {
    _baseValue->ValueChanged().Add<&BoosterValue::BaseValueOnValueChanged>(this);
    SetActive(isActive);
    SetValue(_baseValue->Value());
}

BoosterValue::~BoosterValue() { _baseValue->ValueChanged().Remove<&BoosterValue::BaseValueOnValueChanged>(this); }

void BoosterValue::BaseValueOnValueChanged(double value) { SetValue(value); }

} // namespace Zelt::Boosters::Common
