#include "common/boosters/groups/MultiplyBoosterGroup.h"

#include <algorithm>

namespace Zelt::Boosters::Groups {

MultiplyBoosterGroup::MultiplyBoosterGroup() {
    Recalculate();
}

MultiplyBoosterGroup::MultiplyBoosterGroup(IBooster& booster) {
    Add(booster);
}

MultiplyBoosterGroup::~MultiplyBoosterGroup() {
    for (IBooster* booster : _boosters) {
        booster->ActiveChanged().Remove<&MultiplyBoosterGroup::BoosterOnActiveChanged>(this);
        booster->ValueChanged().Remove<&MultiplyBoosterGroup::BoosterOnValueChanged>(this);
    }
}

void MultiplyBoosterGroup::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

void MultiplyBoosterGroup::Add(IBooster& booster) {
    _boosters.push_back(&booster);
    booster.ActiveChanged().Add<&MultiplyBoosterGroup::BoosterOnActiveChanged>(this);
    booster.ValueChanged().Add<&MultiplyBoosterGroup::BoosterOnValueChanged>(this);
    Recalculate();
}

void MultiplyBoosterGroup::Remove(IBooster& booster) {
    const auto found = std::find(_boosters.begin(), _boosters.end(), &booster);
    if (found == _boosters.end()) {
        return;
    }
    booster.ActiveChanged().Remove<&MultiplyBoosterGroup::BoosterOnActiveChanged>(this);
    booster.ValueChanged().Remove<&MultiplyBoosterGroup::BoosterOnValueChanged>(this);
    _boosters.erase(found);
    Recalculate();
}

void MultiplyBoosterGroup::BoosterOnValueChanged(double) {
    Recalculate();
}

void MultiplyBoosterGroup::BoosterOnActiveChanged(bool) {
    Recalculate();
}

void MultiplyBoosterGroup::Recalculate() {
    double product = 1;
    for (const IBooster* booster : _boosters) {
        if (booster->IsActive()) {
            product *= booster->Value();
        }
    }
    _value = product;
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Boosters::Groups
