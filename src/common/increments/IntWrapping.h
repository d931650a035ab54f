#pragma once

#include <cmath>
#include <cstdint>

#include "common/values/DoubleToInt.h"

namespace Zelt::Common::Increments {

// 32-bit int arithmetic that wraps around instead of overflowing (which would be undefined):
// curves over many levels are allowed to run past the int range, and they do so predictably.

inline int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// base to the power exponent. A non-negative exponent multiplies out with wrapping; a negative
// one has no integer result beyond 0 and ±1, so it goes through the double power and the usual
// conversion (0 to a negative power is infinite and gives the smallest int).
inline int WrapPow(int base, int exponent) {
    if (exponent < 0) {
        return Values::DoubleToInt(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
    }
    std::uint32_t result = 1;
    std::uint32_t factor = static_cast<std::uint32_t>(base);
    auto remaining = static_cast<std::uint32_t>(exponent);
    while (remaining != 0) {
        if ((remaining & 1U) != 0) {
            result *= factor;
        }
        factor *= factor;
        remaining >>= 1U;
    }
    return static_cast<int>(result);
}

} // namespace Zelt::Common::Increments
