#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "visitors/interactable/wait/VisitorInWaitAreaQueue.h"

namespace Game::Interactable::Wait {

struct VisitorInWaitArea;

// The idle records of all wait areas of the process, handed out first in, first out. The pool
// owns every record it ever made; a record taken is lent, and comes back cleared by Return.
class VisitorInWaitAreaPool {
public:
    VisitorInWaitAreaPool() = default;
    ~VisitorInWaitAreaPool();
    VisitorInWaitAreaPool(const VisitorInWaitAreaPool&) = delete;
    VisitorInWaitAreaPool& operator=(const VisitorInWaitAreaPool&) = delete;

    static VisitorInWaitAreaPool& Shared();

    // An idle record, or a new one.
    VisitorInWaitArea& Take();
    // Clears the record and parks it.
    void Return(VisitorInWaitArea& record);

    std::size_t IdleCount() const { return _idle.Count(); }
    std::size_t CreatedCount() const { return _records.size(); }

private:
    std::vector<std::unique_ptr<VisitorInWaitArea>> _records;
    VisitorInWaitAreaQueue _idle;
};

} // namespace Game::Interactable::Wait
