#pragma once

#include "common/values/ISettable.h"

namespace Zelt::Common::Values {

// A stored double. Every write raises ValueChanged, also when the value stays the same.
class DoubleValue : public ISettable<double> {
public:
    explicit DoubleValue(double value);
    DoubleValue(const DoubleValue&) = delete;
    DoubleValue& operator=(const DoubleValue&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    void Set(double value) override;
    // Adds and raises ValueChanged(new value). There is no Added event for doubles.
    void Add(double value);

protected:
    void SetValue(double value);

private:
    double _value = 0.0;
    Engine::Event<double> _valueChanged;
};

} // namespace Zelt::Common::Values
