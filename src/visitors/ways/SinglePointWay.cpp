/*
 * Places a visitor on this node and sends it onto the next way.
 */
#include "visitors/ways/SinglePointWay.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/ways/Way.h"

namespace Game::Ways {

void SinglePointWay::Describe(Engine::Fields<SinglePointWay>& f) {
    f.Field("_nextWayData", &SinglePointWay::_nextWayData);
}

void SinglePointWay::LoadVisitor(Visitors::Common::Visitor& visitor) {
    if (Visitors::Common::VisitorMovement* movement = visitor.Movement()) {
        // Done before AddVisitor because a leg starts from wherever the visitor stands; the other
        // way round it would set off from its old place.
        movement->SetPosition(GetNode(), true);
    }
    if (Way* next = _nextWayData.NextWay.Get()) {
        // On a StandartWay, a null or unlisted point means starting at point 0.
        next->AddVisitor(visitor, _nextWayData.NextWayPoint.Get());
    } else {
        Engine::Log::Error("SinglePointWay on '" + GetNode().Name() + "': _nextWayData.NextWay is missing");
    }
}

} // namespace Game::Ways
