#include "core/ZeltUniqueId.h"

namespace Zelt::Common {

int ZeltUniqueId::GetId() {
    // Wraps instead of overflowing.
    _nextId = static_cast<int>(static_cast<unsigned>(_nextId) + 1u);
    return _nextId;
}

} // namespace Zelt::Common
