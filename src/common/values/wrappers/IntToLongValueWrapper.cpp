/*
 * Mirrors an int source as a 64-bit integer; widening keeps the value and its sign, so -1 stays
 * -1.
 */
#include "common/values/wrappers/IntToLongValueWrapper.h"

namespace Zelt::Common::Values::Wrappers {

IntToLongValueWrapper::IntToLongValueWrapper(IValue<int>& value) : _source(&value) {
    _source->ValueChanged().Add<&IntToLongValueWrapper::ValueOnValueChanged>(this);
    // Reads the source once now, so Value() is right before the first event.
    ValueOnValueChanged(_source->Value());
}

IntToLongValueWrapper::~IntToLongValueWrapper() {
    _source->ValueChanged().Remove<&IntToLongValueWrapper::ValueOnValueChanged>(this);
}

void IntToLongValueWrapper::ValueOnValueChanged(int value) {
    _value = value;
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Common::Values::Wrappers
