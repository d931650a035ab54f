/*
 * Feeds visitors into the street network and removes them at its far ends. AddVisitor picks a way,
 * places the visitor and hands it over; from then on the ways move it, and the group hears of it
 * again only when an end way raises VisitorLeft.
 */
#include "visitors/ways/AdvancedWayGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/RandomPick.h"

namespace Game::Ways {

void AdvancedWayGroup::Describe(Engine::Fields<AdvancedWayGroup>& f) {
    f.Field("_spawnWays", &AdvancedWayGroup::_spawnWays);
    f.Field("_endWays", &AdvancedWayGroup::_endWays);
}

AdvancedWayGroup::~AdvancedWayGroup() { Unsubscribe(); }

void AdvancedWayGroup::Awake() {
    for (const Engine::WeakRef<AdvancedWay>& end : _endWays) {
        if (AdvancedWay* way = end.Get()) {
            way->VisitorLeft().Add<&AdvancedWayGroup::EndWayOnVisitorLeft>(this);
            // Remembers just the ways listened to, so Unsubscribe undoes exactly these.
            _subscribed.push_back(end);
        }
    }
}

void AdvancedWayGroup::OnDestroy() { Unsubscribe(); }

void AdvancedWayGroup::Unsubscribe() {
    for (const Engine::WeakRef<AdvancedWay>& end : _subscribed) {
        if (AdvancedWay* way = end.Get()) {
            way->VisitorLeft().Remove<&AdvancedWayGroup::EndWayOnVisitorLeft>(this);
        }
    }
    // OnDestroy and the destructor both come here; the emptied list leaves the second call nothing
    // to do.
    _subscribed.clear();
}

void AdvancedWayGroup::AddVisitor(Visitors::Common::Visitor& visitor) {
    AdvancedWay* way = PickRandom(_spawnWays, *this, "_spawnWays");
    if (way == nullptr) {
        return;
    }
    // Checked before the visitor is touched, so on failure it is neither moved nor added.
    const Engine::Node* start = way->GetStartPoint();
    if (start == nullptr) {
        Engine::Log::Error("AdvancedWayGroup on '" + GetNode().Name() + "': the spawn way '" + way->GetNode().Name() +
                           "' has no points");
        return;
    }
    // A visitor without movement is not placed but still joins the way.
    if (Visitors::Common::VisitorMovement* movement = visitor.Movement()) {
        movement->SetPosition(*start, true);
    }
    way->AddVisitor(visitor, nullptr);
}

void AdvancedWayGroup::EndWayOnVisitorLeft(Visitors::Common::Visitor& visitor) { visitor.Destroy(); }

} // namespace Game::Ways
