#pragma once

#include "common/values/IMatchGroup.h"

namespace Zelt::Common::Values::Groups::MatchGroup {

// The sum of the members; 0 for an empty group.
class AdditionDoubleMatchGroup : public IMatchGroup<double> {
public:
    double Recalculate(std::span<IValue<double>* const> values) override;
};

} // namespace Zelt::Common::Values::Groups::MatchGroup
