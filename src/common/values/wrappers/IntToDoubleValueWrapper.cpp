/*
 * Mirrors an int source as a double, which holds a 32-bit int exactly. Both constructors and
 * SetValue end in BaseValueOnValueChanged, so the cached number matches the source from the start
 * and then follows its events.
 */
#include "common/values/wrappers/IntToDoubleValueWrapper.h"

namespace Zelt::Common::Values::Wrappers {

// _ownValue is declared before _baseValue, so it is already built when its pointer is taken.
IntToDoubleValueWrapper::IntToDoubleValueWrapper()
    : _ownValue(std::make_unique<IntValue>(0)), _baseValue(_ownValue.get()) {
    _baseValue->ValueChanged().Add<&IntToDoubleValueWrapper::BaseValueOnValueChanged>(this);
    BaseValueOnValueChanged(_baseValue->Value());
}

IntToDoubleValueWrapper::IntToDoubleValueWrapper(IValue<int>& value) : _baseValue(&value) {
    _baseValue->ValueChanged().Add<&IntToDoubleValueWrapper::BaseValueOnValueChanged>(this);
    BaseValueOnValueChanged(_baseValue->Value());
}

IntToDoubleValueWrapper::~IntToDoubleValueWrapper() {
    _baseValue->ValueChanged().Remove<&IntToDoubleValueWrapper::BaseValueOnValueChanged>(this);
}

void IntToDoubleValueWrapper::SetValue(IValue<int>& value) {
    _baseValue->ValueChanged().Remove<&IntToDoubleValueWrapper::BaseValueOnValueChanged>(this);
    _baseValue = &value;
    _baseValue->ValueChanged().Add<&IntToDoubleValueWrapper::BaseValueOnValueChanged>(this);
    // The own source goes only after the subscription has moved off it; passing that same source
    // back in keeps it.
    if (_ownValue != nullptr && _baseValue != _ownValue.get()) {
        _ownValue.reset();
    }
    BaseValueOnValueChanged(_baseValue->Value());
}

void IntToDoubleValueWrapper::BaseValueOnValueChanged(int value) {
    _value = static_cast<double>(value);
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Common::Values::Wrappers
