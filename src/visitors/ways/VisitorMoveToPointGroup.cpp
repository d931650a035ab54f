/*
 * Runs the legs of one way on objects borrowed from the shared pool. Move borrows an object,
 * subscribes to its two events, counts it and gives its callbacks to the visitor's movement.
 * Arrival and abandonment both end in Release, which undoes this; only an arrival is then passed
 * on through _visitorLeft.
 */
#include "visitors/ways/VisitorMoveToPointGroup.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/ways/VisitorMoveToPoint.h"
#include "visitors/ways/VisitorMoveToPointPool.h"

namespace Game::Ways {

using Visitors::Common::Visitor;

VisitorMoveToPointGroup::~VisitorMoveToPointGroup() {
    // The count matches the legs still out, so zero spares a search through the whole pool.
    if (_visitorCount == 0) {
        return;
    }
    VisitorMoveToPointPool& pool = VisitorMoveToPointPool::Shared();
    for (const std::unique_ptr<VisitorMoveToPoint>& point : pool.All()) {
        if (point->Owner() == this) {
            point->Completed().Remove<&VisitorMoveToPointGroup::VisitorMoveToPointOnCompleted>(this);
            point->Abandoned().Remove<&VisitorMoveToPointGroup::VisitorMoveToPointOnAbandoned>(this);
            point->Clear();
            pool.Return(*point);
        }
    }
}

VisitorMoveToPoint* VisitorMoveToPointGroup::Begin(Visitor& visitor, int index) {
    // Tested before Take, so a refused visitor uses no pool object and is not counted.
    if (visitor.Movement() == nullptr) {
        Engine::Log::Error("The visitor '" + visitor.GetNode().Name() + "' has no movement and cannot walk a way.");
        return nullptr;
    }
    VisitorMoveToPoint& point = VisitorMoveToPointPool::Shared().Take();
    point.Set(visitor, index, *this);
    return &point;
}

void VisitorMoveToPointGroup::Track(VisitorMoveToPoint& point) {
    point.Completed().Add<&VisitorMoveToPointGroup::VisitorMoveToPointOnCompleted>(this);
    point.Abandoned().Add<&VisitorMoveToPointGroup::VisitorMoveToPointOnAbandoned>(this);
    ++_visitorCount;
}

void VisitorMoveToPointGroup::Move(Visitor& visitor, int index, Engine::Vector3 position) {
    if (VisitorMoveToPoint* point = Begin(visitor, index)) {
        // Tracked before the movement starts, so a callback that fires during Move already finds
        // its listeners and the count.
        Track(*point);
        visitor.Movement()->Move(position, {_owner, point->ArrivalCallback()}, {_owner, point->AbandonedCallback()});
    }
}

void VisitorMoveToPointGroup::Move(Visitor& visitor, int index, const Engine::NavMeshPath& path) {
    if (VisitorMoveToPoint* point = Begin(visitor, index)) {
        Track(*point);
        visitor.Movement()->Move(path, {_owner, point->ArrivalCallback()}, {_owner, point->AbandonedCallback()});
    }
}

void VisitorMoveToPointGroup::Release(VisitorMoveToPoint& point) {
    // Handlers come off before the return, or the object's next user would have its arrivals
    // reported to this group too.
    point.Completed().Remove<&VisitorMoveToPointGroup::VisitorMoveToPointOnCompleted>(this);
    point.Abandoned().Remove<&VisitorMoveToPointGroup::VisitorMoveToPointOnAbandoned>(this);
    point.Clear();
    VisitorMoveToPointPool::Shared().Return(point);
    --_visitorCount;
}

void VisitorMoveToPointGroup::VisitorMoveToPointOnCompleted(VisitorMoveToPoint& point) {
    // Both values are read first because Release clears them. The raise comes last: its listener
    // may start the next leg, which can then reuse the object just returned.
    Visitor& visitor = *point.GetVisitor();
    const int index = point.Index();
    Release(point);
    _visitorLeft.Raise(visitor, index);
}

void VisitorMoveToPointGroup::VisitorMoveToPointOnAbandoned(VisitorMoveToPoint& point) { Release(point); }

} // namespace Game::Ways
