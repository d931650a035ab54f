#pragma once

#include <vector>

namespace Zelt::Common {

// A list wrapped in an object, for data formats whose top level must be an object
// (`{"Values": [...]}`).
template <typename T>
struct ListHolder {
    std::vector<T> Values;
};

} // namespace Zelt::Common
