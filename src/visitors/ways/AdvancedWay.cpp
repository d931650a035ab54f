/*
 * Decides where a visitor goes at the end of this way: on to the next way if that still exists,
 * otherwise out through VisitorLeft, never both.
 */
#include "visitors/ways/AdvancedWay.h"

#include "engine/serialization/Fields.h"

namespace Game::Ways {

void AdvancedWay::Describe(Engine::Fields<AdvancedWay>& f) {
    f.Include<StandartWay>();
    f.Field("_wayType", &AdvancedWay::_wayType);
    f.Field("_nextWayData", &AdvancedWay::_nextWayData);
}

void AdvancedWay::OnVisitorFreed(Visitors::Common::Visitor& visitor) {
    if (Way* next = _nextWayData.NextWay.Get()) {
        next->AddVisitor(visitor, _nextWayData.NextWayPoint.Get());
        return;
    }
    RaiseVisitorLeft(visitor);
}

} // namespace Game::Ways
