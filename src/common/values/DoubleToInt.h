#pragma once

#include <cmath>
#include <limits>

namespace Zelt::Common::Values {

// The one double-to-int conversion of the value framework: truncation toward zero, NaN gives 0,
// finite values beyond the int range saturate to its limits, and both infinities give the smallest
// int (that is what the level counts have always produced for a non-finite logarithm).
inline int DoubleToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (std::isinf(value)) {
        return std::numeric_limits<int>::min();
    }
    if (value >= 2147483648.0) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483649.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace Zelt::Common::Values
