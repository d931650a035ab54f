/*
 * Keeps the product of two booster groups up to date by listening to both. Either group's change
 * event leads to Recalculate, which reads both current values afresh, stores the product and
 * raises it onward. The same path serves owned and borrowed groups, because the code below works
 * through the raw pointers.
 */
#include "common/boosters/groups/MixedBoosterGroup.h"

namespace Zelt::Boosters::Groups {

MixedBoosterGroup::MixedBoosterGroup()
    : _ownFoldingBoosterGroup(std::make_unique<Groups::FoldingBoosterGroup>()),
      _ownMultiplyBoosterGroup(std::make_unique<Groups::MultiplyBoosterGroup>()),
      _foldingBoosterGroup(_ownFoldingBoosterGroup.get()), _multiplyBoosterGroup(_ownMultiplyBoosterGroup.get()) {
    Subscribe();
}

MixedBoosterGroup::MixedBoosterGroup(Groups::FoldingBoosterGroup& foldingBoosterGroup,
                                     Groups::MultiplyBoosterGroup& multiplyBoosterGroup)
    : _foldingBoosterGroup(&foldingBoosterGroup), _multiplyBoosterGroup(&multiplyBoosterGroup) {
    Subscribe();
}

MixedBoosterGroup::~MixedBoosterGroup() {
    // Runs before the members are destroyed, so groups of its own still exist here; borrowed ones
    // would otherwise keep a handler into a dead object.
    _foldingBoosterGroup->ValueChanged().Remove<&MixedBoosterGroup::FoldingBoosterGroupOnValueChanged>(this);
    _multiplyBoosterGroup->ValueChanged().Remove<&MixedBoosterGroup::MultiplyBoosterGroupOnValueChanged>(this);
}

void MixedBoosterGroup::Subscribe() {
    _foldingBoosterGroup->ValueChanged().Add<&MixedBoosterGroup::FoldingBoosterGroupOnValueChanged>(this);
    _multiplyBoosterGroup->ValueChanged().Add<&MixedBoosterGroup::MultiplyBoosterGroupOnValueChanged>(this);
    Recalculate();
}

void MixedBoosterGroup::FoldingBoosterGroupOnValueChanged(double) { Recalculate(); }

void MixedBoosterGroup::MultiplyBoosterGroupOnValueChanged(double) { Recalculate(); }

void MixedBoosterGroup::Recalculate() {
    // A folding value of 1.5 and a multiply value of 2 give 3.
    _value = _foldingBoosterGroup->Value() * _multiplyBoosterGroup->Value();
    _valueChanged.Raise(_value);
}

} // namespace Zelt::Boosters::Groups
