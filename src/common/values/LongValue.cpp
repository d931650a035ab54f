/*
 * Stores a 64-bit integer; the constructor and Set share SetValue, which stores before it raises.
 */
#include "common/values/LongValue.h"

namespace Zelt::Common::Values {

LongValue::LongValue(int value) { SetValue(value); }

void LongValue::Set(std::int64_t value) { SetValue(value); }

void LongValue::SetValue(std::int64_t value) {
    _value = value;
    _valueChanged.Raise(value);
}

} // namespace Zelt::Common::Values
