#pragma once

#include "common/values/IValue.h"

namespace Zelt::Common::Values::Wrappers {

// Shows a double source as an int, truncated toward zero. Not-a-number reads as 0, finite values
// beyond the int range saturate to its limits, and both infinities read as the smallest int.
// The source must outlive the wrapper.
class DoubleToIntValueWrapper : public IValue<int> {
public:
    explicit DoubleToIntValueWrapper(IValue<double>& value);
    ~DoubleToIntValueWrapper() override;
    DoubleToIntValueWrapper(const DoubleToIntValueWrapper&) = delete;
    DoubleToIntValueWrapper& operator=(const DoubleToIntValueWrapper&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

    static int Convert(double value);

private:
    void ValueOnValueChanged(double value);

    IValue<double>* _source;
    int _value = 0;
    Engine::Event<int> _valueChanged;
};

} // namespace Zelt::Common::Values::Wrappers
