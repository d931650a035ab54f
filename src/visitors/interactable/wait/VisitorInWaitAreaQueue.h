#pragma once

#include <cstddef>
#include <vector>

namespace Game::Interactable::Wait {

struct VisitorInWaitArea;

// A first-in first-out queue of records on a ring that only grows, so that a steady stream
// of visitors through a wait area allocates nothing once the ring is big enough.
class VisitorInWaitAreaQueue {
public:
    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }
    // The oldest record; the queue must not be empty.
    VisitorInWaitArea* Front() const { return _ring[_head]; }
    // The record at a position from the oldest (0); index < Count().
    VisitorInWaitArea* At(std::size_t index) const { return _ring[(_head + index) % _ring.size()]; }

    void Enqueue(VisitorInWaitArea* record);
    // Takes the oldest record; the queue must not be empty.
    VisitorInWaitArea* Dequeue();

private:
    std::vector<VisitorInWaitArea*> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

} // namespace Game::Interactable::Wait
