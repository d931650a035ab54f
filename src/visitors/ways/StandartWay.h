#pragma once

#include <vector>

#include "engine/serialization/Forward.h"
#include "visitors/ways/VisitorMoveToPointGroup.h"
#include "visitors/ways/Way.h"

namespace Game::Ways {

// A way that walks its visitors from point to point by navigation destinations, and raises
// VisitorLeft when one has reached the last point.
//
// The hooks after the way's own members let the other ways change what happens at a point:
// Awake (the creation hook), then the arrival at a point, then the end of the way.
class StandartWay : public Way {
public:
    StandartWay();
    StandartWay(const StandartWay&) = delete;
    StandartWay& operator=(const StandartWay&) = delete;

    // Designer-set fields: _points.
    static void Describe(Engine::Fields<StandartWay>& f);

    Delegates::VisitorEventSource& VisitorLeft() override { return _visitorLeft; }
    void AddVisitor(Visitors::Common::Visitor& visitor, Engine::Node* startPoint) override;
    // The path leads to the first point, which the visitor then counts as reached.
    void AddVisitor(Visitors::Common::Visitor& visitor, const Engine::NavMeshPath& path) override;
    Engine::Node* GetPoint(int index) override;
    Engine::Node* GetLastPoint() override;
    Engine::Node* GetStartPoint() override;

    int PointCount() const { return static_cast<int>(_points.size()); }
    // Visitors walking a leg of this way now; it stays the same from one leg to the next.
    int VisitorCount() const { return _visitorMoveToPointGroup.VisitorCount(); }

    void Awake() override;

protected:
    // A visitor reached the point of that index: it goes on to the next point, or past the
    // last one it is freed.
    virtual void VisitorMoveToPointGroupOnVisitorLeft(Visitors::Common::Visitor& visitor, int pointIndex);
    // The visitor has walked the whole way: VisitorLeft.
    virtual void OnVisitorFreed(Visitors::Common::Visitor& visitor);

    bool IsLastIndex(int index) const { return index >= PointCount() - 1; }
    void RaiseVisitorLeft(Visitors::Common::Visitor& visitor) { _visitorLeft.Raise(visitor); }
    // A leg to the point of that index by a destination.
    void MoveToPoint(Visitors::Common::Visitor& visitor, int index);
    // A leg to the point of that index along a precomputed path (nullptr: by a destination).
    void MoveToPoint(Visitors::Common::Visitor& visitor, int index, const Engine::NavMeshPath* path);
    const std::vector<Engine::Node*>& Points() const { return _points; }

private:
    std::vector<Engine::Node*> _points;
    Delegates::VisitorLeft _visitorLeft;
    VisitorMoveToPointGroup _visitorMoveToPointGroup;
};

} // namespace Game::Ways
