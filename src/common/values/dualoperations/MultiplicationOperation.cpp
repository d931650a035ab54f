/*
 * Multiplies the current values of two sources, read anew on each call; nothing is stored.
 */
#include "common/values/dualoperations/MultiplicationOperation.h"

namespace Zelt::Common::Values::DualOperations {

double MultiplicationOperation::Recalculate(IValue<double>& first, IValue<double>& second) {
    return first.Value() * second.Value();
}

} // namespace Zelt::Common::Values::DualOperations
