#pragma once

#include "common/boosters/IBoosterGroup.h"
#include "common/boosters/common/Booster.h"

#include <memory>
#include <vector>

namespace Zelt::Boosters::Groups {

// Adds its active members together, for bonuses stated as an added share: on a base of 1, two
// active +0.25 boosters make 1.5. It always starts with a base member.
class FoldingBoosterGroup : public IBoosterGroup {
public:
    // The base member is a booster of 1 of the group's own.
    FoldingBoosterGroup();
    // Switches baseValue on and makes it the first member.
    explicit FoldingBoosterGroup(IBooster& baseValue);
    ~FoldingBoosterGroup() override;
    FoldingBoosterGroup(const FoldingBoosterGroup&) = delete;
    FoldingBoosterGroup& operator=(const FoldingBoosterGroup&) = delete;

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

    std::unique_ptr<Common::Booster> _ownBaseBooster;
    std::vector<IBooster*> _boosters;
    double _value = 0;
    bool _isActive = true;
    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters::Groups
