#pragma once

#include "common/values/IMatchGroup.h"

namespace Zelt::Common::Values::Groups::MatchGroup {

// The sum of the members with wrapping 32-bit arithmetic; 0 for an empty group.
class AdditionIntMatchGroup : public IMatchGroup<int> {
public:
    int Recalculate(std::span<IValue<int>* const> values) override;
};

} // namespace Zelt::Common::Values::Groups::MatchGroup
