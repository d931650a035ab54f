#pragma once

#include "common/boosters/IBoosterGroup.h"

#include <vector>

namespace Zelt::Boosters::Groups {

// Multiplies its active members together; with none active it is 1.
class MultiplyBoosterGroup : public IBoosterGroup {
public:
    MultiplyBoosterGroup();
    explicit MultiplyBoosterGroup(IBooster& booster);
    ~MultiplyBoosterGroup() override;
    MultiplyBoosterGroup(const MultiplyBoosterGroup&) = delete;
    MultiplyBoosterGroup& operator=(const MultiplyBoosterGroup&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<bool>& ActiveChanged() override { return _activeChanged; }
    double Value() const override { return _value; }
    bool IsActive() const override { return _isActive; }
    // Raises ActiveChanged every time; the group's value is not affected.
    void SetActive(bool isActive) override;

    // Duplicates are allowed and count twice.
    void Add(IBooster& booster) override;
    // Takes out the first occurrence; a booster that is not a member is ignored.
    void Remove(IBooster& booster) override;

private:
    void BoosterOnValueChanged(double);
    void BoosterOnActiveChanged(bool);
    void Recalculate();

    std::vector<IBooster*> _boosters;
    double _value = 1;
    bool _isActive = true;
    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters::Groups
