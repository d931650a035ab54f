/*
 * Splits a double into mantissa and power of ten by its decimal logarithm, and multiplies the two
 * back together on request.
 */
#include "common/scientific_notation/ScientificNotationData.h"

#include <cmath>

namespace Zelt::ScientificNotation {

ScientificNotationData::ScientificNotationData(double value) : Mantissa(value) {
    const double logarithm = std::log10(value);
    if (!std::isfinite(logarithm)) {
        return;
    }
    const int exponent = static_cast<int>(std::trunc(logarithm));
    if (exponent < Epsilon) {
        return;
    }
    // For 2.5e16 the exponent is 16, so Order is 2 and Mantissa 2.5e14.
    Order = exponent - Epsilon;
    Mantissa = value / std::pow(10.0, Order);
}

double ScientificNotationData::ToDouble() const { return Mantissa * std::pow(10.0, Order); }

} // namespace Zelt::ScientificNotation
