/*
 * Adds up active members from 0, on top of a base member: either an own booster of 1, so that
 * adding 0.5 gives 1.5, or one supplied by the caller.
 */
#include "common/boosters/groups/FoldingBoosterGroup.h"

#include <memory>

#include "common/boosters/common/Booster.h"

namespace Zelt::Boosters::Groups {

namespace {
double Sum(double folded, double value) { return folded + value; }
} // namespace

FoldingBoosterGroup::FoldingBoosterGroup() : BoosterGroupBase(0, &Sum) {
    AddOwn(std::make_unique<Common::Booster>(1, true));
}

FoldingBoosterGroup::FoldingBoosterGroup(IBooster& baseValue) : BoosterGroupBase(0, &Sum) {
    // Switched on first, because an inactive base would be left out of the sum.
    baseValue.SetActive(true);
    Add(baseValue);
}

} // namespace Zelt::Boosters::Groups
