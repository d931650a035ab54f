/*
 * Lends out wait records and takes them back, making a new one only when none is idle.
 */
#include "visitors/interactable/wait/VisitorInWaitAreaPool.h"

#include "visitors/interactable/wait/VisitorInWaitArea.h"

namespace Game::Interactable::Wait {

VisitorInWaitAreaPool::~VisitorInWaitAreaPool() = default;

VisitorInWaitAreaPool& VisitorInWaitAreaPool::Shared() {
    static VisitorInWaitAreaPool pool;
    return pool;
}

VisitorInWaitArea& VisitorInWaitAreaPool::Take() {
    if (!_idle.Empty()) {
        return *_idle.Dequeue();
    }
    // Each record is its own heap object, so references already lent stay valid when the vector
    // reallocates.
    _records.push_back(std::make_unique<VisitorInWaitArea>());
    return *_records.back();
}

void VisitorInWaitAreaPool::Return(VisitorInWaitArea& record) {
    record.Clear();
    _idle.Enqueue(&record);
}

} // namespace Game::Interactable::Wait
