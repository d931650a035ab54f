#pragma once

#include <memory>

#include "common/values/IValue.h"
#include "common/values/IntValue.h"

namespace Zelt::Common::Values::Wrappers {

// Shows an int source as a double. Made without a source, it wraps an IntValue(0) of its own;
// a source given from outside must outlive the wrapper (or be replaced through SetValue first).
class IntToDoubleValueWrapper : public IValue<double> {
public:
    IntToDoubleValueWrapper();
    explicit IntToDoubleValueWrapper(IValue<int>& value);
    ~IntToDoubleValueWrapper() override;
    IntToDoubleValueWrapper(const IntToDoubleValueWrapper&) = delete;
    IntToDoubleValueWrapper& operator=(const IntToDoubleValueWrapper&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // Moves the subscription to the new source and takes its value (raising ValueChanged).
    void SetValue(IValue<int>& value);

private:
    void BaseValueOnValueChanged(int value);

    // Only set when the wrapper made its own source; dropped once it is replaced.
    std::unique_ptr<IntValue> _ownValue;
    IValue<int>* _baseValue;
    double _value = 0.0;
    Engine::Event<double> _valueChanged;
};

} // namespace Zelt::Common::Values::Wrappers
