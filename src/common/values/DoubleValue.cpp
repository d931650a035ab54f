/*
 * Stores a double; the constructor, Set and Add all go through SetValue, which stores before
 * raising, so listeners already read the new value.
 */
#include "common/values/DoubleValue.h"

namespace Zelt::Common::Values {

DoubleValue::DoubleValue(double value) { SetValue(value); }

void DoubleValue::Set(double value) { SetValue(value); }

void DoubleValue::Add(double value) { SetValue(_value + value); }

void DoubleValue::SetValue(double value) {
    _value = value;
    _valueChanged.Raise(value);
}

} // namespace Zelt::Common::Values
