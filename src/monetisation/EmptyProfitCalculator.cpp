/*
 * Returns the multiplier unchanged and holds no state, so Rebuild has nothing to do.
 */
#include "monetisation/EmptyProfitCalculator.h"

namespace Game::Monetisation {

void EmptyProfitCalculator::Rebuild() {}

double EmptyProfitCalculator::Calculate(double multiplier) const { return multiplier; }

} // namespace Game::Monetisation
