#pragma once

namespace Zelt::Common {

// Ids unique within one run of the game (not saved): the first id after each start is 1.
class ZeltUniqueId {
public:
    ZeltUniqueId() = delete;

    static int GetId();

private:
    static inline int _nextId = 0;
};

} // namespace Zelt::Common
