/*
 * Satisfies the double capacity interface with constants and two events that callers can subscribe
 * to like those of a working capacity.
 */
#pragma once

#include "common/capacity/ICapacity.h"

namespace Zelt::Common::Capacity {

// A placeholder capacity: both values stay 0 and neither event is ever raised.
class DoubleCapacity : public ICapacity<double> {
public:
    DoubleCapacity() = default;
    DoubleCapacity(const DoubleCapacity&) = delete;
    DoubleCapacity& operator=(const DoubleCapacity&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<double>& MaxValueChanged() override { return _maxValueChanged; }
    double Value() const override { return _value; }
    double MaxValue() const override { return _maxValue; }

private:
    // Const members make the zeros permanent for the object's lifetime, so a value read once never
    // goes stale.
    const double _value = 0.0;
    const double _maxValue = 0.0;
    Engine::Event<double> _valueChanged;
    Engine::Event<double> _maxValueChanged;
};

} // namespace Zelt::Common::Capacity
