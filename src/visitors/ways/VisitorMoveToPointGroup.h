#pragma once

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class VisitorMoveToPoint;

// The legs walked on one way: starts them with objects from the shared pool, counts the
// visitors under way, and on each arrival gives the object back and raises VisitorLeft with
// the visitor and the index of the point it reached. The way decides what comes next. A leg
// that ends short of its point (the visitor despawned or stopped silently) gives its object
// back and leaves the count as well, raising nothing.
class VisitorMoveToPointGroup {
public:
    // `owner` is the way the group belongs to: the legs' callbacks are its.
    explicit VisitorMoveToPointGroup(const Engine::Object& owner) : _owner(owner) {}
    // The legs still under way go back to the pool; their visitors' arrivals then do nothing.
    ~VisitorMoveToPointGroup();
    VisitorMoveToPointGroup(const VisitorMoveToPointGroup&) = delete;
    VisitorMoveToPointGroup& operator=(const VisitorMoveToPointGroup&) = delete;

    // Visitors walking a leg of this way now.
    int VisitorCount() const { return _visitorCount; }
    Engine::EventSource<Visitors::Common::Visitor&, int>& VisitorLeft() { return _visitorLeft; }

    // A leg to the point of that index at `position`, by a destination.
    void Move(Visitors::Common::Visitor& visitor, int index, Engine::Vector3 position);
    // A leg to the point of that index along a precomputed path.
    void Move(Visitors::Common::Visitor& visitor, int index, const Engine::NavMeshPath& path);

private:
    VisitorMoveToPoint* Begin(Visitors::Common::Visitor& visitor, int index);
    void Track(VisitorMoveToPoint& point);
    // Gives the object back and takes the leg off the count.
    void Release(VisitorMoveToPoint& point);
    void VisitorMoveToPointOnCompleted(VisitorMoveToPoint& point);
    void VisitorMoveToPointOnAbandoned(VisitorMoveToPoint& point);

    const Engine::Object& _owner;
    int _visitorCount = 0;
    Engine::Event<Visitors::Common::Visitor&, int> _visitorLeft;
};

} // namespace Game::Ways
