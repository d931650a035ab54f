#pragma once

#include "common/delegates/ValueChanged.h"
#include "common/values/VariableDoubleValue.h"

namespace Zelt::Common::Values::Changeable {

// A VariableDoubleValue that also reports each change as (last, current) through Changed, so
// that a running total can follow it without recomputing from scratch.
template <typename T>
class ChangeableDoubleValue : public VariableDoubleValue<T> {
public:
    explicit ChangeableDoubleValue(T& baseValue) : VariableDoubleValue<T>(baseValue), _lastValue(baseValue.Value()) {}

    Delegates::ValueChangedSource& Changed() { return _changed; }

protected:
    // Raises ValueChanged(value), then Changed(last, value). Swapping the base runs it too.
    void BaseValueOnValueChanged(double value) override {
        const double last = _lastValue;
        _lastValue = value;
        VariableDoubleValue<T>::BaseValueOnValueChanged(value);
        OnChanged(last, value);
    }

    void OnChanged(double last, double current) { _changed.Raise(last, current); }

    double _lastValue;

private:
    Delegates::ValueChanged _changed;
};

} // namespace Zelt::Common::Values::Changeable
