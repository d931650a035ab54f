/*
 * Stores two independent ints, each moved by a signed amount and then announced through its own
 * event.
 */
#include "common/capacity/IntCapacityTracker.h"

#include <cstdint>

#include "common/capacity/CapacityText.h"

namespace Zelt::Common::Capacity {

namespace {

// Adds as unsigned because signed overflow is undefined in C++; 2147483647 plus 1 comes out as
// -2147483648.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }

} // namespace

IntCapacityTracker::IntCapacityTracker(int value, int maxValue) : _value(value), _maxValue(maxValue) {}

void IntCapacityTracker::ChangeValue(int amount) {
    _value = WrapAdd(_value, amount);
    _valueChanged.Raise(_value);
}

void IntCapacityTracker::ChangeMaxValue(int amount) {
    _maxValue = WrapAdd(_maxValue, amount);
    _maxValueChanged.Raise(_maxValue);
}

std::string IntCapacityTracker::ToString() const { return CapacityText(_value, _maxValue); }

} // namespace Zelt::Common::Capacity
