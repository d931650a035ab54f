#pragma once

#include <string>

namespace Zelt::Common::Capacity {

// The text form shared by the int capacities: the current value, "/", the maximum.
inline std::string CapacityText(int value, int maxValue) {
    return std::to_string(value) + "/" + std::to_string(maxValue);
}

} // namespace Zelt::Common::Capacity
