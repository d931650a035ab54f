#pragma once

#include <concepts>

#include "common/values/IValue.h"

namespace Zelt::Common::Values {

// Mirrors a base value whose object can be swapped at run time. The base must outlive this
// value, or be swapped out before it goes.
template <typename T>
requires std::derived_from<T, IValue<double>>
class VariableDoubleValue : public IValue<double> {
public:
    // Takes the base's value without raising anything.
    explicit VariableDoubleValue(T& baseValue) : _value(baseValue.Value()), _baseValue(&baseValue) { Subscribe(); }
    ~VariableDoubleValue() override { Unsubscribe(); }
    VariableDoubleValue(const VariableDoubleValue&) = delete;
    VariableDoubleValue& operator=(const VariableDoubleValue&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // Moves the subscription to the new base, then runs the change handler with its value.
    virtual void Set(T& baseValue) {
        Unsubscribe();
        _baseValue = &baseValue;
        Subscribe();
        BaseValueOnValueChanged(_baseValue->Value());
    }

protected:
    // The handler of the base's ValueChanged: writes the value and raises ValueChanged.
    virtual void BaseValueOnValueChanged(double value) {
        _value = value;
        _valueChanged.Raise(value);
    }

    double _value;
    T* _baseValue;

private:
    // Always through this class's own handler, so that derived overrides are reached virtually
    // and subscription and removal use the same identity.
    void Subscribe() { _baseValue->ValueChanged().template Add<&VariableDoubleValue::BaseValueOnValueChanged>(this); }
    void Unsubscribe() {
        _baseValue->ValueChanged().template Remove<&VariableDoubleValue::BaseValueOnValueChanged>(this);
    }

    Engine::Event<double> _valueChanged;
};

} // namespace Zelt::Common::Values
