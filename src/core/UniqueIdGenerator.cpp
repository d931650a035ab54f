#include "core/UniqueIdGenerator.h"

namespace Zelt::Common {

UniqueIdGenerator::UniqueIdGenerator(int lastUniqueId) { _lastUniqueId = lastUniqueId == 0 ? 1 : lastUniqueId; }

int UniqueIdGenerator::GenerateUniqueId() {
    const int id = _lastUniqueId;
    // Wraps instead of overflowing after two thousand million ids.
    _lastUniqueId = static_cast<int>(static_cast<unsigned>(id) + 1u);
    return id;
}

} // namespace Zelt::Common
