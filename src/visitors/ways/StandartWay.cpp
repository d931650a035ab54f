/*
 * Drives visitors through a list of points, one leg at a time. AddVisitor starts a leg through
 * _visitorMoveToPointGroup; on arrival the group calls VisitorMoveToPointGroupOnVisitorLeft, which
 * starts the next leg or, at the last point, ends the way through OnVisitorFreed. Both of these
 * are virtual, so derived ways can change the legs or the ending.
 */
#include "visitors/ways/StandartWay.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"

namespace Game::Ways {

using Visitors::Common::Visitor;

StandartWay::StandartWay() : _visitorMoveToPointGroup(*this) {
    // The group lives and dies with the way, so the subscription needs no undoing.
    _visitorMoveToPointGroup.VisitorLeft().Add<&StandartWay::VisitorMoveToPointGroupOnVisitorLeft>(this);
}

void StandartWay::Describe(Engine::Fields<StandartWay>& f) { f.Field("_points", &StandartWay::_points); }

void StandartWay::Awake() {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // A missing point is reported but kept in the list, so the later points keep their
        // indices; MoveToPoint starts no leg towards it.
        if (_points[i] == nullptr) {
            Engine::Log::Error(TypeInfo().Name + " on '" + GetNode().Name() + "': _points[" + std::to_string(i) +
                               "] is missing");
        }
    }
}

void StandartWay::AddVisitor(Visitor& visitor, Engine::Node* startPoint) {
    // With points A, B, C, starting at C gives index 2; a null or unlisted start point gives 0.
    const auto found = startPoint != nullptr ? std::find(_points.begin(), _points.end(), startPoint) : _points.end();
    MoveToPoint(visitor, found != _points.end() ? static_cast<int>(found - _points.begin()) : 0);
}

void StandartWay::AddVisitor(Visitor& visitor, const Engine::NavMeshPath& path) {
    // No point is looked up here, so this works on an empty list too: index 0 then counts as the
    // last and the visitor is freed on arrival.
    _visitorMoveToPointGroup.Move(visitor, 0, path);
}

void StandartWay::MoveToPoint(Visitor& visitor, int index) {
    const Engine::Node* point = GetPoint(index);
    if (point == nullptr) {
        Engine::Log::Error(TypeInfo().Name + " on '" + GetNode().Name() + "' has no point " + std::to_string(index) +
                           " for '" + visitor.GetNode().Name() + "' to walk to (_points)");
        return;
    }
    _visitorMoveToPointGroup.Move(visitor, index, point->Position());
}

void StandartWay::MoveToPoint(Visitor& visitor, int index, const Engine::NavMeshPath* path) {
    if (path != nullptr) {
        _visitorMoveToPointGroup.Move(visitor, index, *path);
    } else {
        MoveToPoint(visitor, index);
    }
}

void StandartWay::VisitorMoveToPointGroupOnVisitorLeft(Visitor& visitor, int pointIndex) {
    // With 3 points, arriving at 1 leads on to 2, and arriving at 2 ends the way.
    if (IsLastIndex(pointIndex)) {
        OnVisitorFreed(visitor);
        return;
    }
    MoveToPoint(visitor, pointIndex + 1);
}

void StandartWay::OnVisitorFreed(Visitor& visitor) { RaiseVisitorLeft(visitor); }

Engine::Node* StandartWay::GetPoint(int index) {
    return index >= 0 && index < PointCount() ? _points[static_cast<std::size_t>(index)] : nullptr;
}

Engine::Node* StandartWay::GetLastPoint() { return _points.empty() ? nullptr : _points.back(); }

Engine::Node* StandartWay::GetStartPoint() { return _points.empty() ? nullptr : _points.front(); }

} // namespace Game::Ways
