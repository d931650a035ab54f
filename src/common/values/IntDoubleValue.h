#pragma once

#include "common/values/IValue.h"

namespace Zelt::Common::Values {

// The product of an int and a double source. A source event only recomputes the stored product:
// ValueChanged is raised when the value itself is written, not by the recomputation. Both sources
// must outlive this value, or be let go first through Destroy().
class IntDoubleValue : public IValue<double> {
public:
    IntDoubleValue(IValue<int>& iValue, IValue<double>& dValue);
    ~IntDoubleValue() override;
    IntDoubleValue(const IntDoubleValue&) = delete;
    IntDoubleValue& operator=(const IntDoubleValue&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // Unsubscribes from both sources; afterwards the value no longer follows them.
    void Destroy();

protected:
    void SetValue(double value);

private:
    double Product() const;
    void IValueOnValueChanged(int value);
    void DValueOnValueChanged(double value);

    IValue<int>* _iValue;
    IValue<double>* _dValue;
    double _value = 0.0;
    Engine::Event<double> _valueChanged;
};

} // namespace Zelt::Common::Values
