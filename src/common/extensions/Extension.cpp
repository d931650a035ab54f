#include "common/extensions/Extension.h"

#include <climits>
#include <cstdint>

#include "engine/core/Random.h"

namespace Zelt::Common::Extensions {

float Extension::GetRandom(std::pair<float, float> range) {
    return Engine::Random::Shared().Range(range.first, range.second);
}

int Extension::GetRandom(std::pair<int, int> range) {
    Engine::Random& random = Engine::Random::Shared();
    const auto [first, second] = range;
    // The generator's upper end is exclusive, and second + 1 must not overflow.
    if (second < INT_MAX) {
        return random.Range(first, second + 1);
    }
    if (first > INT_MIN) {
        return random.Range(first - 1, second) + 1;
    }
    return static_cast<int>(static_cast<std::uint32_t>(random.NextUInt64() >> 32));
}

} // namespace Zelt::Common::Extensions
