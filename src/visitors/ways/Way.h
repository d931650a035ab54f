#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "visitors/delegates/VisitorEvents.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

// A route for visitors through designer-placed points. A way walks a visitor from point to
// point and, past its last point, hands it on: to a next way, or to whoever listens to
// VisitorLeft (a selector, a place, the despawn at the end of the street).
class Way : public Engine::Component {
public:
    virtual Delegates::VisitorEventSource& VisitorLeft() = 0;
    // Starts the visitor on this way at `startPoint` (nullptr, or a node that is not one of its
    // points: at the first point).
    virtual void AddVisitor(Visitors::Common::Visitor& visitor, Engine::Node* startPoint) = 0;
    // Starts the visitor along a precomputed path to the way's first point.
    virtual void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::NavMeshPath& path) = 0;
    // The points: nullptr for an index that is not one.
    virtual Engine::Node* GetPoint(int index) = 0;
    virtual Engine::Node* GetLastPoint() = 0;
    virtual Engine::Node* GetStartPoint() = 0;
};

} // namespace Game::Ways
