#pragma once

#include "common/boosters/IBooster.h"

namespace Zelt::Boosters {

// 1 − another value (a share taken off), kept just above 0 so that it never cancels or flips
// what it multiplies. Active from the start. The original must outlive the booster.
class ReverseBooster : public IBooster {
public:
    explicit ReverseBooster(Zelt::Common::Values::IValue<double>& originalValue);
    ~ReverseBooster() override;
    ReverseBooster(const ReverseBooster&) = delete;
    ReverseBooster& operator=(const ReverseBooster&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<bool>& ActiveChanged() override { return _activeChanged; }
    double Value() const override { return _value; }
    bool IsActive() const override { return _isActive; }
    // Raises ActiveChanged only on a real change.
    void SetActive(bool isActive) override;

private:
    static constexpr double _baseValue = 1.0;
    static constexpr double _smallestValue = 0.0001;

    void OriginalValueOnValueChanged(double);
    void Recalculate();

    double _value = 0;
    bool _isActive = true;
    Zelt::Common::Values::IValue<double>* _originalValue;
    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters
