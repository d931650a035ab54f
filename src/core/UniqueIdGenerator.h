#pragma once

namespace Zelt::Common {

// The process-wide counter of ids that must stay unique across runs of the game: the last
// value is saved with the system information and handed back to the constructor at load.
class UniqueIdGenerator {
public:
    // Continues from lastUniqueId; 0 (nothing saved yet) starts at 1.
    explicit UniqueIdGenerator(int lastUniqueId);

    // The next id to hand out; also the value to save.
    static int LastUniqueId() { return _lastUniqueId; }
    // Returns LastUniqueId, then moves it on by one.
    static int GenerateUniqueId();

private:
    static inline int _lastUniqueId = 0;
};

} // namespace Zelt::Common
