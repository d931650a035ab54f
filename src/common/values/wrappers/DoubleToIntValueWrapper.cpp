/*
 * Mirrors a double source as an int: a source event is converted, cached and raised again, so
 * Value() reads the cache without touching the source.
 */
#include "common/values/wrappers/DoubleToIntValueWrapper.h"

#include "common/values/DoubleToInt.h"

namespace Zelt::Common::Values::Wrappers {

DoubleToIntValueWrapper::DoubleToIntValueWrapper(IValue<double>& value) : _source(&value) {
    _source->ValueChanged().Add<&DoubleToIntValueWrapper::ValueOnValueChanged>(this);
    // Takes the current value now; otherwise Value() would read 0 until the source's next event.
    ValueOnValueChanged(_source->Value());
}

DoubleToIntValueWrapper::~DoubleToIntValueWrapper() {
    _source->ValueChanged().Remove<&DoubleToIntValueWrapper::ValueOnValueChanged>(this);
}

int DoubleToIntValueWrapper::Convert(double value) { return DoubleToInt(value); }

void DoubleToIntValueWrapper::ValueOnValueChanged(double value) {
    _value = Convert(value);
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Common::Values::Wrappers
