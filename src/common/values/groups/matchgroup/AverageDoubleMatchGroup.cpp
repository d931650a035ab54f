/*
 * Adds the members up and divides once by their count, so 1, 2 and 6 give 9 / 3 = 3.
 */
#include "common/values/groups/matchgroup/AverageDoubleMatchGroup.h"

#include <limits>

namespace Zelt::Common::Values::Groups::MatchGroup {

double AverageDoubleMatchGroup::Recalculate(std::span<IValue<double>* const> values) {
    if (values.empty()) {
        // What 0.0 / 0.0 gives, without dividing by zero.
        return std::numeric_limits<double>::quiet_NaN();
    }
    double sum = 0.0;
    for (IValue<double>* value : values) {
        sum += value->Value();
    }
    // The early return above leaves a count of at least one here.
    return sum / static_cast<double>(values.size());
}

} // namespace Zelt::Common::Values::Groups::MatchGroup
