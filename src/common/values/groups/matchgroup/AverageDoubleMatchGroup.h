#pragma once

#include "common/values/IMatchGroup.h"

namespace Zelt::Common::Values::Groups::MatchGroup {

// The mean of the members; not-a-number for an empty group (0 / 0).
class AverageDoubleMatchGroup : public IMatchGroup<double> {
public:
    double Recalculate(std::span<IValue<double>* const> values) override;
};

} // namespace Zelt::Common::Values::Groups::MatchGroup
