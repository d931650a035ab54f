/*
 * Declares a stateless sum of two double sources, in the form that VariableDoubleValues takes as
 * its operation.
 */
#pragma once

#include "common/values/IDualValueOperation.h"

namespace Zelt::Common::Values::DualOperations {

// first + second.
class SummationOperation : public IDualValueOperation<double> {
public:
    double Recalculate(IValue<double>& first, IValue<double>& second) override;
};

} // namespace Zelt::Common::Values::DualOperations
