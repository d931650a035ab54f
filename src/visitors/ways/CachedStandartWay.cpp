/*
 * Computes the legs between the points on waking and sends an arriving visitor along the next one.
 */
#include "visitors/ways/CachedStandartWay.h"

#include "engine/serialization/Fields.h"

namespace Game::Ways {

void CachedStandartWay::Describe(Engine::Fields<CachedStandartWay>& f) { f.Include<StandartWay>(); }

void CachedStandartWay::Awake() {
    StandartWay::Awake();
    _cashedPaths.Compute(Points(), *this);
}

void CachedStandartWay::VisitorMoveToPointGroupOnVisitorLeft(Visitors::Common::Visitor& visitor, int pointIndex) {
    if (IsLastIndex(pointIndex)) {
        OnVisitorFreed(visitor);
        return;
    }
    // Leg i ends at point i + 1: after point 2 the visitor follows Leg(2) to point 3.
    MoveToPoint(visitor, pointIndex + 1, _cashedPaths.Leg(pointIndex));
}

} // namespace Game::Ways
