/*
 * Configures the shared base to start from 1 and combine by product: active boosters of 2 and 1.5
 * give 3.
 */
#include "common/boosters/groups/MultiplyBoosterGroup.h"

namespace Zelt::Boosters::Groups {

namespace {
double Product(double folded, double value) { return folded * value; }
} // namespace

MultiplyBoosterGroup::MultiplyBoosterGroup() : BoosterGroupBase(1, &Product) { Recalculate(); }

MultiplyBoosterGroup::MultiplyBoosterGroup(IBooster& booster) : BoosterGroupBase(1, &Product) { Add(booster); }

} // namespace Zelt::Boosters::Groups
