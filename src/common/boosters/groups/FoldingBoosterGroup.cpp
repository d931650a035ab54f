#include "common/boosters/groups/FoldingBoosterGroup.h"

#include <algorithm>

namespace Zelt::Boosters::Groups {

FoldingBoosterGroup::FoldingBoosterGroup() : _ownBaseBooster(std::make_unique<Common::Booster>(1, true)) {
    Add(*_ownBaseBooster);
}

FoldingBoosterGroup::FoldingBoosterGroup(IBooster& baseValue) {
    baseValue.SetActive(true);
    Add(baseValue);
}

FoldingBoosterGroup::~FoldingBoosterGroup() {
    for (IBooster* booster : _boosters) {
        booster->ActiveChanged().Remove<&FoldingBoosterGroup::BoosterOnActiveChanged>(this);
        booster->ValueChanged().Remove<&FoldingBoosterGroup::BoosterOnValueChanged>(this);
    }
}

void FoldingBoosterGroup::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

void FoldingBoosterGroup::Add(IBooster& booster) {
    _boosters.push_back(&booster);
    booster.ActiveChanged().Add<&FoldingBoosterGroup::BoosterOnActiveChanged>(this);
    booster.ValueChanged().Add<&FoldingBoosterGroup::BoosterOnValueChanged>(this);
    Recalculate();
}

void FoldingBoosterGroup::Remove(IBooster& booster) {
    const auto found = std::find(_boosters.begin(), _boosters.end(), &booster);
    if (found == _boosters.end()) {
        return;
    }
    booster.ActiveChanged().Remove<&FoldingBoosterGroup::BoosterOnActiveChanged>(this);
    booster.ValueChanged().Remove<&FoldingBoosterGroup::BoosterOnValueChanged>(this);
    _boosters.erase(found);
    Recalculate();
}

void FoldingBoosterGroup::BoosterOnValueChanged(double) {
    Recalculate();
}

void FoldingBoosterGroup::BoosterOnActiveChanged(bool) {
    Recalculate();
}

void FoldingBoosterGroup::Recalculate() {
    double sum = 0;
    for (const IBooster* booster : _boosters) {
        if (booster->IsActive()) {
            sum += booster->Value();
        }
    }
    _value = sum;
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Boosters::Groups
