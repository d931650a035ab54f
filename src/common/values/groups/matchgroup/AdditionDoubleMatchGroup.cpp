/*
 * Sums the members in list order; since doubles round, another order can change the last digits.
 */
#include "common/values/groups/matchgroup/AdditionDoubleMatchGroup.h"

namespace Zelt::Common::Values::Groups::MatchGroup {

double AdditionDoubleMatchGroup::Recalculate(std::span<IValue<double>* const> values) {
    double sum = 0.0;
    for (IValue<double>* value : values) {
        sum += value->Value();
    }
    return sum;
}

} // namespace Zelt::Common::Values::Groups::MatchGroup
