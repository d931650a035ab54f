/*
 * Keeps the product of two sources it does not own. The constructor subscribes to both and
 * computes the first product; each source event then refreshes the stored number, until Destroy
 * drops the subscriptions.
 */
#include "common/values/IntDoubleValue.h"

namespace Zelt::Common::Values {

IntDoubleValue::IntDoubleValue(IValue<int>& iValue, IValue<double>& dValue) : _iValue(&iValue), _dValue(&dValue) {
    _iValue->ValueChanged().Add<&IntDoubleValue::IValueOnValueChanged>(this);
    _dValue->ValueChanged().Add<&IntDoubleValue::DValueOnValueChanged>(this);
    SetValue(Product());
}

IntDoubleValue::~IntDoubleValue() { Destroy(); }

void IntDoubleValue::Destroy() {
    // Forget the sources as well: after Destroy they may go before this object does.
    if (_iValue != nullptr) {
        // Clearing the pointer after unsubscribing makes a second Destroy, such as the one from
        // the destructor, do nothing.
        _iValue->ValueChanged().Remove<&IntDoubleValue::IValueOnValueChanged>(this);
        _iValue = nullptr;
    }
    if (_dValue != nullptr) {
        _dValue->ValueChanged().Remove<&IntDoubleValue::DValueOnValueChanged>(this);
        _dValue = nullptr;
    }
}

void IntDoubleValue::SetValue(double value) {
    _value = value;
    _valueChanged.Raise(value);
}

// Reads through both pointers, so it may run only before Destroy; the handlers that call it are
// unsubscribed there.
double IntDoubleValue::Product() const { return _dValue->Value() * static_cast<double>(_iValue->Value()); }

void IntDoubleValue::IValueOnValueChanged(int) { _value = Product(); }

void IntDoubleValue::DValueOnValueChanged(double) { _value = Product(); }

} // namespace Zelt::Common::Values
