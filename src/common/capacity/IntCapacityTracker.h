#pragma once

#include <string>

#include "common/capacity/ICapacity.h"

namespace Zelt::Common::Capacity {

// How full something is, changed by amounts. Nothing is clamped: the value may exceed the maximum
// or drop below zero.
class IntCapacityTracker : public ICapacity<int> {
public:
    IntCapacityTracker(int value, int maxValue);
    IntCapacityTracker(const IntCapacityTracker&) = delete;
    IntCapacityTracker& operator=(const IntCapacityTracker&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<int>& MaxValueChanged() override { return _maxValueChanged; }
    int Value() const override { return _value; }
    int MaxValue() const override { return _maxValue; }

    // Both raise their event with the new value; amounts may be negative.
    void ChangeValue(int amount);
    void ChangeMaxValue(int amount);

    // "3/10" for 3 of 10.
    std::string ToString() const;

private:
    int _value;
    int _maxValue;
    Engine::Event<int> _valueChanged;
    Engine::Event<int> _maxValueChanged;
};

} // namespace Zelt::Common::Capacity
