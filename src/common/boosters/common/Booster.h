#pragma once

#include "common/boosters/IBooster.h"

namespace Zelt::Boosters::Common {

// A plain booster: a fixed multiplier (the 1.5 of the temporary money bonus) with an on/off flag.
// Subclasses write the value.
class Booster : public IBooster {
public:
    Booster(double value, bool isActive);
    Booster(const Booster&) = delete;
    Booster& operator=(const Booster&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<bool>& ActiveChanged() override { return _activeChanged; }
    double Value() const override { return _value; }
    bool IsActive() const override { return _isActive; }
    // Raises ActiveChanged every time, also when the flag stays the same.
    void SetActive(bool isActive) override;

protected:
    // Writes the value and raises ValueChanged.
    void SetValue(double value);

private:
    double _value;
    bool _isActive;
    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters::Common
