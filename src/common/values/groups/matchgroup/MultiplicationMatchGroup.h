#pragma once

#include "common/values/IMatchGroup.h"

namespace Zelt::Common::Values::Groups::MatchGroup {

// The product of the members, multiplied in list order from 1; 1 for an empty group.
class MultiplicationMatchGroup : public IMatchGroup<double> {
public:
    double Recalculate(std::span<IValue<double>* const> values) override;
};

} // namespace Zelt::Common::Values::Groups::MatchGroup
