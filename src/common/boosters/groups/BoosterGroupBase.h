#pragma once

#include <memory>
#include <vector>

#include "common/boosters/IBoosterGroup.h"

namespace Zelt::Boosters::Groups {

// What the folding and multiply groups share: their members, their events and the bookkeeping
// of adding and removing. A group's value folds its active members' values, in list order,
// into a starting value with the group's rule; it is recomputed and raised on every member
// event and on every add or remove.
class BoosterGroupBase : public IBoosterGroup {
public:
    ~BoosterGroupBase() override;
    BoosterGroupBase(const BoosterGroupBase&) = delete;
    BoosterGroupBase& operator=(const BoosterGroupBase&) = delete;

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

protected:
    using Rule = double (*)(double folded, double value);

    BoosterGroupBase(double start, Rule rule);

    // Keeps a member of the group's own (it lives as long as the group) and adds it.
    void AddOwn(std::unique_ptr<IBooster> booster);
    void Recalculate();

private:
    void BoosterOnValueChanged(double);
    void BoosterOnActiveChanged(bool);

    double _start;
    Rule _rule;
    std::vector<IBooster*> _boosters;
    std::unique_ptr<IBooster> _ownBooster;
    double _value;
    bool _isActive = true;
    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters::Groups
