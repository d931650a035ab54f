/*
 * Stores a flag; the constructor and Set share SetValue, which drops a write equal to the stored
 * flag.
 */
#include "common/values/BoolValue.h"

namespace Zelt::Common::Values {

BoolValue::BoolValue(bool value) { SetValue(value); }

void BoolValue::Set(bool value) { SetValue(value); }

void BoolValue::SetValue(bool value) {
    if (_value == value) {
        return;
    }
    _value = value;
    _valueChanged.Raise(value);
}

} // namespace Zelt::Common::Values
