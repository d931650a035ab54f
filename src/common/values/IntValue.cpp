/*
 * Stores an int; every write goes through SetValue, and Add also reports the amount.
 */
#include "common/values/IntValue.h"

#include <cstdint>

namespace Zelt::Common::Values {

IntValue::IntValue(int value) { SetValue(value); }

void IntValue::Set(int value) { SetValue(value); }

void IntValue::Add(int value) {
    // Signed overflow is undefined behaviour, so the sum is made unsigned: the largest int plus 1
    // becomes the smallest.
    SetValue(static_cast<int>(static_cast<std::uint32_t>(_value) + static_cast<std::uint32_t>(value)));
    _added.Raise(value);
}

void IntValue::SetValue(int value) {
    _value = value;
    _valueChanged.Raise(value);
}

} // namespace Zelt::Common::Values
