#pragma once

#include "common/boosters/groups/BoosterGroupBase.h"

namespace Zelt::Boosters::Groups {

// Multiplies its active members together; with none active it is 1.
class MultiplyBoosterGroup : public BoosterGroupBase {
public:
    MultiplyBoosterGroup();
    explicit MultiplyBoosterGroup(IBooster& booster);
};

} // namespace Zelt::Boosters::Groups
