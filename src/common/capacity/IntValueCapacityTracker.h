#pragma once

#include <string>

#include "common/capacity/ICapacity.h"

namespace Zelt::Common::Capacity {

// A capacity over two observable ints fixed at construction. Its events hand out the value
// objects themselves: ValueChanged carries Value(), MaxValueChanged carries MaxValue().
// Both sources must outlive the tracker.
class IntValueCapacityTracker : public ICapacity<Values::IValue<int>&> {
public:
    IntValueCapacityTracker(Values::IValue<int>& value, Values::IValue<int>& maxValue);
    ~IntValueCapacityTracker() override;
    IntValueCapacityTracker(const IntValueCapacityTracker&) = delete;
    IntValueCapacityTracker& operator=(const IntValueCapacityTracker&) = delete;

    Engine::EventSource<Values::IValue<int>&>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<Values::IValue<int>&>& MaxValueChanged() override { return _maxValueChanged; }
    Values::IValue<int>& Value() const override { return *_value; }
    Values::IValue<int>& MaxValue() const override { return *_maxValue; }

    // The current value has reached (or passed) the maximum.
    bool IsFull() const;
    std::string ToString() const;

private:
    void ValueOnValueChanged(int value);
    void MaxValueOnValueChanged(int maxValue);

    Values::IValue<int>* _value;
    Values::IValue<int>* _maxValue;
    Engine::Event<Values::IValue<int>&> _valueChanged;
    Engine::Event<Values::IValue<int>&> _maxValueChanged;
};

} // namespace Zelt::Common::Capacity
