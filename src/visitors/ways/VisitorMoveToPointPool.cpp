/*
 * Keeps idle objects in a ring and hands them out oldest first, with each object's _idle flag
 * making a second Return harmless.
 */
#include "visitors/ways/VisitorMoveToPointPool.h"

#include <algorithm>

#include "visitors/ways/VisitorMoveToPoint.h"

namespace Game::Ways {

VisitorMoveToPointPool& VisitorMoveToPointPool::Shared() {
    static VisitorMoveToPointPool pool;
    return pool;
}

VisitorMoveToPointPool::VisitorMoveToPointPool() = default;

// Defined here because deleting the owned objects needs their complete type, which the header only
// forward-declares.
VisitorMoveToPointPool::~VisitorMoveToPointPool() = default;

VisitorMoveToPoint& VisitorMoveToPointPool::Take() {
    if (_count == 0) {
        _all.push_back(std::make_unique<VisitorMoveToPoint>());
        return *_all.back();
    }
    VisitorMoveToPoint* point = _ring[_head];
    _head = (_head + 1) % _ring.size();
    --_count;
    point->_idle = false;
    return *point;
}

void VisitorMoveToPointPool::Return(VisitorMoveToPoint& point) {
    if (point._idle) {
        return;
    }
    // Also true when both are 0, so the first Return makes 16 slots before anything is taken
    // modulo the size.
    if (_count == _ring.size()) {
        // Unrolls the ring into a larger one, oldest first.
        std::vector<VisitorMoveToPoint*> larger(std::max<std::size_t>(16, _ring.size() * 2), nullptr);
        for (std::size_t i = 0; i < _count; ++i) {
            larger[i] = _ring[(_head + i) % _ring.size()];
        }
        _ring = std::move(larger);
        _head = 0;
    }
    // With 16 slots, _head 14 and _count 3, the free slot is (14 + 3) % 16 = 1.
    _ring[(_head + _count) % _ring.size()] = &point;
    ++_count;
    point._idle = true;
}

} // namespace Game::Ways
