#pragma once

namespace Zelt::Common {

class ZeltMath {
public:
    ZeltMath() = delete;

    // 1 + 2 + ... + last; 0 when last <= 0. Exact whenever the sum fits in 64 bits (up to
    // last = 4294967295); beyond that it wraps.
    static long long SumOfNNaturalNumbers(long long last);
};

} // namespace Zelt::Common
