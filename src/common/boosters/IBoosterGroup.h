#pragma once

#include "common/boosters/IBooster.h"

namespace Zelt::Boosters {

// Boosters combined into one; only active members count. A group does not own what is added to
// it, and every member must outlive the group (or be removed first).
class IBoosterGroup : public IBooster {
public:
    virtual void Add(IBooster& booster) = 0;
    virtual void Remove(IBooster& booster) = 0;
};

} // namespace Zelt::Boosters
