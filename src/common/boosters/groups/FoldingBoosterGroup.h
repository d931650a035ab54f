#pragma once

#include "common/boosters/groups/BoosterGroupBase.h"

namespace Zelt::Boosters::Groups {

// Adds its active members together, for bonuses stated as an added share: on a base of 1, two
// active +0.25 boosters make 1.5. It always starts with a base member.
class FoldingBoosterGroup : public BoosterGroupBase {
public:
    // The base member is a booster of 1 of the group's own.
    FoldingBoosterGroup();
    // Switches baseValue on and makes it the first member.
    explicit FoldingBoosterGroup(IBooster& baseValue);
};

} // namespace Zelt::Boosters::Groups
