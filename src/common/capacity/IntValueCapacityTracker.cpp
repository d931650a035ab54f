/*
 * Joins two observable ints into one capacity without copying their numbers. A change in either
 * source is passed on through the matching event, and fullness and text are worked out from the
 * sources at the moment of the call.
 */
#include "common/capacity/IntValueCapacityTracker.h"

#include "common/capacity/CapacityText.h"

namespace Zelt::Common::Capacity {

IntValueCapacityTracker::IntValueCapacityTracker(Values::IValue<int>& value, Values::IValue<int>& maxValue)
    : _value(&value), _maxValue(&maxValue) {
    _value->ValueChanged().Add<&IntValueCapacityTracker::ValueOnValueChanged>(this);
    _maxValue->ValueChanged().Add<&IntValueCapacityTracker::MaxValueOnValueChanged>(this);
}

IntValueCapacityTracker::~IntValueCapacityTracker() {
    _value->ValueChanged().Remove<&IntValueCapacityTracker::ValueOnValueChanged>(this);
    _maxValue->ValueChanged().Remove<&IntValueCapacityTracker::MaxValueOnValueChanged>(this);
}

// Reads both sources live: 5 of 5 is full, and so is 0 of 0.
bool IntValueCapacityTracker::IsFull() const { return _value->Value() >= _maxValue->Value(); }

std::string IntValueCapacityTracker::ToString() const { return CapacityText(_value->Value(), _maxValue->Value()); }

// The incoming int is ignored because listeners receive the source object and read the number from
// it.
void IntValueCapacityTracker::ValueOnValueChanged(int) { _valueChanged.Raise(*_value); }

void IntValueCapacityTracker::MaxValueOnValueChanged(int) { _maxValueChanged.Raise(*_maxValue); }

} // namespace Zelt::Common::Capacity
