/*
 * Walks visitors along legs computed on waking, then sends those who reach the last point onto the
 * next way along a cached exit path.
 */
#include "visitors/ways/CachedAdvancedWay.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Game::Ways {

void CachedAdvancedWay::Describe(Engine::Fields<CachedAdvancedWay>& f) { f.Include<AdvancedWay>(); }

void CachedAdvancedWay::Awake() {
    AdvancedWay::Awake();
    _cashedPaths.Compute(Points(), *this);
    const NextWayData& next = GetNextWayData();
    const Engine::Node* last = GetLastPoint();
    _hasExitPath = false;
    // The exit path needs both references and a last point; lacking one, the flag stays false and
    // the base class ends the way.
    if (next.NextWay && next.NextWayPoint && last != nullptr) {
        CachedWayPaths::ComputePath(*last, *next.NextWayPoint.Get(), _exitPath, *this, "the exit to the next way");
        _hasExitPath = true;
    }
}

void CachedAdvancedWay::VisitorMoveToPointGroupOnVisitorLeft(Visitors::Common::Visitor& visitor, int pointIndex) {
    if (IsLastIndex(pointIndex)) {
        OnVisitorFreed(visitor);
        return;
    }
    MoveToPoint(visitor, pointIndex + 1, _cashedPaths.Leg(pointIndex));
}

void CachedAdvancedWay::OnVisitorFreed(Visitors::Common::Visitor& visitor) {
    Way* next = GetNextWayData().NextWay.Get();
    // The next way is fetched afresh because a weak reference can go empty after Awake.
    if (_hasExitPath && next != nullptr) {
        next->AddVisitor(visitor, _exitPath);
        return;
    }
    AdvancedWay::OnVisitorFreed(visitor);
}

} // namespace Game::Ways
