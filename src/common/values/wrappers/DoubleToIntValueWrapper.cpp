#include "common/values/wrappers/DoubleToIntValueWrapper.h"

#include <cmath>
#include <limits>

namespace Zelt::Common::Values::Wrappers {

DoubleToIntValueWrapper::DoubleToIntValueWrapper(IValue<double>& value) : _source(&value) {
    _source->ValueChanged().Add<&DoubleToIntValueWrapper::ValueOnValueChanged>(this);
    ValueOnValueChanged(_source->Value());
}

DoubleToIntValueWrapper::~DoubleToIntValueWrapper() {
    _source->ValueChanged().Remove<&DoubleToIntValueWrapper::ValueOnValueChanged>(this);
}

int DoubleToIntValueWrapper::Convert(double value) {
    constexpr int min = std::numeric_limits<int>::min();
    constexpr int max = std::numeric_limits<int>::max();
    if (std::isnan(value)) {
        return 0;
    }
    if (std::isinf(value)) {
        return min;
    }
    // Both limits are exact doubles, so the comparisons decide before a cast could overflow.
    const double truncated = std::trunc(value);
    if (truncated >= static_cast<double>(max)) {
        return max;
    }
    if (truncated <= static_cast<double>(min)) {
        return min;
    }
    return static_cast<int>(truncated);
}

void DoubleToIntValueWrapper::ValueOnValueChanged(double value) {
    _value = Convert(value);
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Common::Values::Wrappers
