#include "common/values/groups/matchgroup/AdditionIntMatchGroup.h"

#include <cstdint>

namespace Zelt::Common::Values::Groups::MatchGroup {

int AdditionIntMatchGroup::Recalculate(std::span<IValue<int>* const> values) {
    // Unsigned so that an overflowing sum wraps instead of being undefined.
    std::uint32_t sum = 0;
    for (IValue<int>* value : values) {
        sum += static_cast<std::uint32_t>(value->Value());
    }
    return static_cast<int>(sum);
}

} // namespace Zelt::Common::Values::Groups::MatchGroup
