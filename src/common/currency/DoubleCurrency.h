#pragma once

#include "common/currency/ICurrency.h"

namespace Zelt::Common::Currency {

// The game's money.
class DoubleCurrency : public ICurrency<double> {
public:
    explicit DoubleCurrency(double value);
    DoubleCurrency(const DoubleCurrency&) = delete;
    DoubleCurrency& operator=(const DoubleCurrency&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<double>& Added() override { return _added; }
    Engine::EventSource<double>& FailedSpend() override { return _failedSpend; }
    double Value() const override { return _value; }

    void Set(double value) override;
    // A negative amount is refused with "The value cannot be less than zero".
    void Add(double value) override;
    void AddSilent(double value) override;
    // Succeeds when value <= the current amount, so a not-a-number amount always fails.
    bool TrySpend(double value) override;
    bool CheckSpend(double value) const override;

private:
    double _value = 0.0;
    Engine::Event<double> _valueChanged;
    Engine::Event<double> _failedSpend;
    Engine::Event<double> _added;
};

} // namespace Zelt::Common::Currency
