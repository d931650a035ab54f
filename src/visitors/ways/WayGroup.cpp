/*
 * Forwards each starting visitor to one randomly picked member and raises the members' leave
 * events again as its own. Awake records the members it subscribed to in _subscribed, and both
 * OnDestroy and the destructor unsubscribe from that list.
 */
#include "visitors/ways/WayGroup.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/serialization/Fields.h"
#include "visitors/ways/RandomPick.h"

namespace Game::Ways {

void WayGroup::Describe(Engine::Fields<WayGroup>& f) { f.Field("_ways", &WayGroup::_ways); }

WayGroup::~WayGroup() { Unsubscribe(); }

void WayGroup::Awake() {
    for (const Engine::WeakRef<Way>& member : _ways) {
        Way* way = member.Get();
        // A group that lists itself is skipped: hearing its own event, it would raise it again
        // without end.
        if (way != nullptr && way != this) {
            way->VisitorLeft().Add<&WayGroup::WayOnVisitorLeft>(this);
            _subscribed.push_back(member);
        }
    }
}

void WayGroup::OnDestroy() { Unsubscribe(); }

void WayGroup::Unsubscribe() {
    for (const Engine::WeakRef<Way>& member : _subscribed) {
        if (Way* way = member.Get()) {
            way->VisitorLeft().Remove<&WayGroup::WayOnVisitorLeft>(this);
        }
    }
    // Emptied so that the destructor's call after OnDestroy finds nothing left to remove.
    _subscribed.clear();
}

void WayGroup::WayOnVisitorLeft(Visitors::Common::Visitor& visitor) { _visitorLeft.Raise(visitor); }

void WayGroup::AddVisitor(Visitors::Common::Visitor& visitor, Engine::Node*) {
    if (Way* way = PickRandom(_ways, *this, "_ways")) {
        // The requested start node is dropped, since it need not belong to the picked member;
        // nullptr means that member's first point.
        way->AddVisitor(visitor, nullptr);
    }
}

void WayGroup::AddVisitor(Visitors::Common::Visitor&, const Engine::NavMeshPath&) {
    Engine::Log::Warning("This");
    throw Engine::NotImplementedError();
}

Engine::Node* WayGroup::GetPoint(int) { throw Engine::NotImplementedError(); }

Engine::Node* WayGroup::GetLastPoint() { throw Engine::NotImplementedError(); }

Engine::Node* WayGroup::GetStartPoint() { throw Engine::NotImplementedError(); }

} // namespace Game::Ways
