/*
 * Keeps record pointers in a circular buffer whose write slot is worked out from the head and the
 * count.
 */
#include "visitors/interactable/wait/VisitorInWaitAreaQueue.h"

namespace Game::Interactable::Wait {

void VisitorInWaitAreaQueue::Enqueue(VisitorInWaitArea* record) {
    if (_count == _ring.size()) {
        // Unroll the ring into a larger one, oldest first.
        std::vector<VisitorInWaitArea*> larger(_ring.empty() ? 8 : _ring.size() * 2, nullptr);
        for (std::size_t i = 0; i < _count; ++i) {
            larger[i] = At(i);
        }
        _ring.swap(larger);
        _head = 0;
    }
    // With a ring of 8, head 6 and count 3, the record goes to slot (6 + 3) % 8 = 1.
    _ring[(_head + _count) % _ring.size()] = record;
    ++_count;
}

VisitorInWaitArea* VisitorInWaitAreaQueue::Dequeue() {
    VisitorInWaitArea* record = _ring[_head];
    _ring[_head] = nullptr;
    _head = (_head + 1) % _ring.size();
    --_count;
    return record;
}

} // namespace Game::Interactable::Wait
