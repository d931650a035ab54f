#pragma once

#include <utility>

namespace Zelt::Common::Extensions {

// Random values inside designer-set ranges (first end, second end).
class Extension {
public:
    Extension() = delete;

    // A uniform float between the two ends, both included.
    static float GetRandom(std::pair<float, float> range);
    // A uniform int from the first end to the second, both included.
    static int GetRandom(std::pair<int, int> range);
};

} // namespace Zelt::Common::Extensions
