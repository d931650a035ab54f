#include "core/ZeltMath.h"

#include <cstdint>

namespace Zelt::Common {

long long ZeltMath::SumOfNNaturalNumbers(long long last) {
    if (last <= 0) {
        return 0;
    }
    // Halve the even factor before multiplying, so the product is the sum itself and never
    // overflows while the sum fits. Unsigned, so that larger inputs wrap instead of being undefined.
    const auto n = static_cast<std::uint64_t>(last);
    const std::uint64_t sum = n % 2 == 0 ? (n / 2) * (n + 1) : n * ((n + 1) / 2);
    return static_cast<long long>(sum);
}

} // namespace Zelt::Common
