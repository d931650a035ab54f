/*
 * Routes visitors both ways between the junctions and the building by answering their VisitorLeft
 * events. Awake subscribes and notes whom it subscribed to, and Unsubscribe works from those
 * notes, not from the designer's fields. Each handler receives a visitor that its raiser no longer
 * holds, so it must pass the visitor on or destroy it before returning.
 */
#include "visitors/flow/InterceptVisitorsForBuilding.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/FieldCodec.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/flow/IBuilding.h"
#include "visitors/flow/InterceptWayGroup.h"

namespace Game::Interceptable {

void InterceptVisitorsForBuilding::Describe(Engine::Fields<InterceptVisitorsForBuilding>& f) {
    f.Field("_building", &InterceptVisitorsForBuilding::_building);
    f.Field("_wayGroups", &InterceptVisitorsForBuilding::_wayGroups);
}

InterceptVisitorsForBuilding::~InterceptVisitorsForBuilding() { Unsubscribe(); }

void InterceptVisitorsForBuilding::Awake() {
    if (IBuilding* building = _building.Get()) {
        building->VisitorLeft().Add<&InterceptVisitorsForBuilding::BuildingOnVisitorLeft>(this);
        // Noted separately so that Unsubscribe reaches the building that was really subscribed to,
        // even if _building points elsewhere by then.
        _subscribedBuilding = building;
    } else {
        Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                           "': _building is missing; intercepted visitors walk on");
    }
    for (const Engine::WeakRef<InterceptWayGroup>& entry : _wayGroups) {
        if (InterceptWayGroup* group = entry.Get()) {
            group->VisitorLeft().Add<&InterceptVisitorsForBuilding::WayGroupOnVisitorLeft>(this);
            _subscribedGroups.push_back(entry);
        }
    }
}

void InterceptVisitorsForBuilding::OnDestroy() { Unsubscribe(); }

// Runs from both OnDestroy and the destructor. The first run empties the records, so the second
// finds nothing to remove. A building or group that died earlier gives nullptr and is passed over.
void InterceptVisitorsForBuilding::Unsubscribe() {
    if (IBuilding* building = _subscribedBuilding.Get()) {
        building->VisitorLeft().Remove<&InterceptVisitorsForBuilding::BuildingOnVisitorLeft>(this);
    }
    _subscribedBuilding.Reset();
    for (const Engine::WeakRef<InterceptWayGroup>& entry : _subscribedGroups) {
        if (InterceptWayGroup* group = entry.Get()) {
            group->VisitorLeft().Remove<&InterceptVisitorsForBuilding::WayGroupOnVisitorLeft>(this);
        }
    }
    _subscribedGroups.clear();
}

void InterceptVisitorsForBuilding::WayGroupOnVisitorLeft(InterceptWayGroup& group, Visitors::Common::Visitor& visitor) {
    IBuilding* building = _building.Get();
    // A refusal leaves the visitor untouched, so it can go straight back to the group that raised
    // it.
    if (building == nullptr || !building->TryAddVisitor(visitor)) {
        group.AddVisitor(visitor);
    }
}

// Works in two passes: the first finds a fallback and a starting exit, the second compares
// distances. With a plain group A and exits B at 12, C at 8 and D at 8, the first pass sets first
// = A and candidate = B; the second moves to C and keeps it, because 8 < 8 is false.
InterceptWayGroup* InterceptVisitorsForBuilding::GetExitGroup(const Visitors::Common::Visitor& visitor) const {
    InterceptWayGroup* candidate = nullptr;
    InterceptWayGroup* first = nullptr;
    for (const Engine::WeakRef<InterceptWayGroup>& entry : _wayGroups) {
        InterceptWayGroup* group = entry.Get();
        if (group == nullptr) {
            continue;
        }
        if (first == nullptr) {
            first = group;
        }
        if (candidate == nullptr && group->IsExitWayGroup()) {
            candidate = group;
        }
    }
    if (candidate == nullptr) {
        return first;
    }
    const Engine::Node& at = visitor.GetNode();
    // An exit without an out-way start is infinitely far, so it loses to any exit at a finite
    // distance. If all are infinite, the first exit stays chosen.
    float nearest = candidate->GetDistance(at);
    for (const Engine::WeakRef<InterceptWayGroup>& entry : _wayGroups) {
        InterceptWayGroup* group = entry.Get();
        if (group == nullptr || !group->IsExitWayGroup()) {
            continue;
        }
        const float distance = group->GetDistance(at);
        if (distance < nearest) {
            nearest = distance;
            candidate = group;
        }
    }
    return candidate;
}

void InterceptVisitorsForBuilding::BuildingOnVisitorLeft(Visitors::Common::Visitor& visitor) {
    if (InterceptWayGroup* exit = GetExitGroup(visitor)) {
        exit->AddVisitor(visitor);
        return;
    }
    // Reached only when no entry of _wayGroups is alive, since GetExitGroup otherwise falls back
    // to the first live group.
    Engine::Log::Error(TypeInfo().Name + " on '" + Engine::FieldCodec::PathOf(GetNode()) +
                       "': _wayGroups: IList is null or empty; the visitor is sent home");
    visitor.Destroy();
}

} // namespace Game::Interceptable
