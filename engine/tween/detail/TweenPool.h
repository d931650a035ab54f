#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine::Detail {

struct TweenRecord;

// The records of one TweenManager. A record is handed out alive and set back to its defaults,
// and goes back to the free list only once it has been killed; each time it does its generation
// grows, so that handles of its earlier uses find nothing. Records are owned one by one and
// never move, so a callback may run while the pool grows.
class TweenPool {
public:
    TweenPool();
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // Marks the handles of this pool; never 0.
    std::uint32_t Serial() const { return _serial; }
    // A record in use, reset for a tween or a sequence.
    TweenRecord& Acquire(bool sequence);
    // Frees a killed record and the parts of a killed sequence; others stay as they are.
    void Release(std::uint32_t index);
    // The alive record behind a handle of this pool, or nullptr.
    TweenRecord* Find(TweenId id);
    TweenRecord& Record(std::uint32_t index) { return *_records[index]; }
    const TweenRecord& Record(std::uint32_t index) const { return *_records[index]; }
    // The records made so far, in use or free.
    std::size_t Size() const { return _records.size(); }

private:
    std::uint32_t _serial;
    std::vector<std::unique_ptr<TweenRecord>> _records;
    std::vector<std::uint32_t> _free;
};

} // namespace Engine::Detail
