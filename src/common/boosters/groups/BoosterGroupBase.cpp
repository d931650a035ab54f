/*
 * Folds the active members of a group into one number and announces it. Adding, removing and
 * member events all end in Recalculate, which starts over from the starting value, so no rounding
 * error builds up from undoing earlier steps.
 */
#include "common/boosters/groups/BoosterGroupBase.h"

#include <algorithm>
#include <utility>

namespace Zelt::Boosters::Groups {

// With no members the value is the starting value itself.
BoosterGroupBase::BoosterGroupBase(double start, Rule rule) : _start(start), _rule(rule), _value(start) {}

BoosterGroupBase::~BoosterGroupBase() {
    // Members are unsubscribed before the group's own member goes with the group.
    for (IBooster* booster : _boosters) {
        booster->ActiveChanged().Remove<&BoosterGroupBase::BoosterOnActiveChanged>(this);
        booster->ValueChanged().Remove<&BoosterGroupBase::BoosterOnValueChanged>(this);
    }
}

void BoosterGroupBase::SetActive(bool isActive) {
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

void BoosterGroupBase::Add(IBooster& booster) {
    _boosters.push_back(&booster);
    booster.ActiveChanged().Add<&BoosterGroupBase::BoosterOnActiveChanged>(this);
    booster.ValueChanged().Add<&BoosterGroupBase::BoosterOnValueChanged>(this);
    // Runs after the booster is in the list, so the raised value already includes it if it is
    // active.
    Recalculate();
}

void BoosterGroupBase::Remove(IBooster& booster) {
    const auto found = std::find(_boosters.begin(), _boosters.end(), &booster);
    if (found == _boosters.end()) {
        return;
    }
    booster.ActiveChanged().Remove<&BoosterGroupBase::BoosterOnActiveChanged>(this);
    booster.ValueChanged().Remove<&BoosterGroupBase::BoosterOnValueChanged>(this);
    _boosters.erase(found);
    Recalculate();
}

void BoosterGroupBase::AddOwn(std::unique_ptr<IBooster> booster) {
    // Call this at most once per group: a second assignment would destroy the first own member
    // while the list still points to it.
    _ownBooster = std::move(booster);
    Add(*_ownBooster);
}

void BoosterGroupBase::BoosterOnValueChanged(double) { Recalculate(); }

void BoosterGroupBase::BoosterOnActiveChanged(bool) { Recalculate(); }

void BoosterGroupBase::Recalculate() {
    double folded = _start;
    for (const IBooster* booster : _boosters) {
        // With a start of 0 and a summing rule, active members 1 and 0.5 and an inactive 2 fold to
        // 1.5.
        if (booster->IsActive()) {
            folded = _rule(folded, booster->Value());
        }
    }
    _value = folded;
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Boosters::Groups
