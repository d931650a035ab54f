#pragma once

#include "common/boosters/IBooster.h"

namespace Zelt::Boosters {

// Another value plus a fixed amount. Active from the start. The original must outlive the booster.
class AdditionalBooster : public IBooster {
public:
    AdditionalBooster(double additionalValue, Zelt::Common::Values::IValue<double>& originalValue);
    ~AdditionalBooster() override;
    AdditionalBooster(const AdditionalBooster&) = delete;
    AdditionalBooster& operator=(const AdditionalBooster&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<bool>& ActiveChanged() override { return _activeChanged; }
    double Value() const override { return _value; }
    bool IsActive() const override { return _isActive; }
    // Raises ActiveChanged only on a real change.
    void SetActive(bool isActive) override;

private:
    void OriginalValueOnValueChanged(double value);

    double _value;
    bool _isActive = true;
    double _additionalValue;
    Zelt::Common::Values::IValue<double>* _originalValue;
    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters
