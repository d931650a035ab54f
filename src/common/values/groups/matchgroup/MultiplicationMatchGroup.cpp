/*
 * Folds the members into one running product: 1.5, 2 and 0.5 give 1.5, then 3, then 1.5.
 */
#include "common/values/groups/matchgroup/MultiplicationMatchGroup.h"

namespace Zelt::Common::Values::Groups::MatchGroup {

double MultiplicationMatchGroup::Recalculate(std::span<IValue<double>* const> values) {
    double product = 1.0;
    for (IValue<double>* value : values) {
        product *= value->Value();
    }
    return product;
}

} // namespace Zelt::Common::Values::Groups::MatchGroup
