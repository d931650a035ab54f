/*
 * Declares the int currency, whose three events separate a new total, an amount added and a
 * refused spend.
 */
#pragma once

#include "common/currency/ICurrency.h"

namespace Zelt::Common::Currency {

class IntCurrency : public ICurrency<int> {
public:
    explicit IntCurrency(int value);
    IntCurrency(const IntCurrency&) = delete;
    IntCurrency& operator=(const IntCurrency&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<int>& Added() override { return _added; }
    Engine::EventSource<int>& FailedSpend() override { return _failedSpend; }
    int Value() const override { return _value; }

    void Set(int value) override;
    // A negative amount is refused with "The value cannot be less than zero".
    void Add(int value) override;
    // Refuses negative amounts just as Add does.
    void AddSilent(int value) override;
    // Returns false and leaves the amount unchanged when it is too small; CheckSpend makes the
    // same comparison without raising an event.
    bool TrySpend(int value) override;
    bool CheckSpend(int value) const override;

private:
    int _value = 0;
    Engine::Event<int> _valueChanged;
    Engine::Event<int> _failedSpend;
    Engine::Event<int> _added;
};

} // namespace Zelt::Common::Currency
