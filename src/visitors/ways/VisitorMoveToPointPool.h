#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Game::Ways {

class VisitorMoveToPoint;

// The idle VisitorMoveToPoint objects of the whole process, first in, first out. It owns every
// object it ever made; taking one when none is idle makes a new one. The queue is a ring over
// one array, so once it has grown, taking and returning allocate nothing.
class VisitorMoveToPointPool {
public:
    // The pool all ways share; it starts empty.
    static VisitorMoveToPointPool& Shared();

    VisitorMoveToPointPool();
    ~VisitorMoveToPointPool();
    VisitorMoveToPointPool(const VisitorMoveToPointPool&) = delete;
    VisitorMoveToPointPool& operator=(const VisitorMoveToPointPool&) = delete;

    // The object idle the longest, or a new one.
    VisitorMoveToPoint& Take();
    // Puts a cleared object at the back of the queue. Returning one that is idle already
    // changes nothing.
    void Return(VisitorMoveToPoint& point);

    std::size_t IdleCount() const { return _count; }
    std::size_t CreatedCount() const { return _all.size(); }
    // Every object made, idle or in use.
    std::span<const std::unique_ptr<VisitorMoveToPoint>> All() const { return _all; }

private:
    std::vector<std::unique_ptr<VisitorMoveToPoint>> _all;
    std::vector<VisitorMoveToPoint*> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

} // namespace Game::Ways
