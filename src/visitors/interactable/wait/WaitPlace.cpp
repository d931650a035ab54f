/*
 * Spreads visitors over its points and merges their events into one place. Adding and taking go
 * through the selection built in Awake, which exists only until OnDestroy; the draining iterator
 * walks the point list itself. Each busy change of a point leads to a fresh look at them all.
 */
#include "visitors/interactable/wait/WaitPlace.h"

#include "engine/serialization/Fields.h"
#include "visitors/interactable/wait/WaitPoint.h"

namespace Game::Interactable::Wait {

void WaitPlace::Describe(Engine::Fields<WaitPlace>& f) { f.Field("_points", &WaitPlace::_points); }

// The index moves on before the point is tried, so no point is asked twice. With three points and
// only the last one busy, begin() passes two and stops with index 3; the next step leaves _current
// null, which equals end().
WaitPlace::DrainingVisitors::Iterator& WaitPlace::DrainingVisitors::Iterator::operator++() {
    _current = nullptr;
    while (_place != nullptr && _index < _place->_points.size()) {
        WaitPoint* point = _place->_points[_index++].Get();
        if (point != nullptr && point->TryGetVisitor(_current)) {
            return *this;
        }
    }
    _current = nullptr;
    return *this;
}

void WaitPlace::Awake() {
    std::vector<WaitPoint*> points;
    points.reserve(_points.size());
    for (const Engine::WeakRef<WaitPoint>& reference : _points) {
        if (WaitPoint* point = reference.Get()) {
            points.push_back(point);
            // Initialised before the handlers are added, so busy changes raised by it do not reach
            // this place; UpdateBusy below settles the state once.
            point->Init();
            point->VisitorLeft().Add<&WaitPlace::PointOnVisitorLeft>(this);
            point->BusyChanged().Add<&WaitPlace::PointOnBusyChanged>(this);
        }
    }
    _occupiedGroupArray.emplace(std::move(points));
    UpdateBusy();
}

void WaitPlace::OnDestroy() {
    for (const Engine::WeakRef<WaitPoint>& reference : _points) {
        if (WaitPoint* point = reference.Get()) {
            // Handlers go first, so the VisitorLeft that Destroy causes is not passed on.
            point->VisitorLeft().Remove<&WaitPlace::PointOnVisitorLeft>(this);
            point->BusyChanged().Remove<&WaitPlace::PointOnBusyChanged>(this);
            point->Destroy();
        }
    }
    _occupiedGroupArray.reset();
}

bool WaitPlace::TryAddVisitor(Visitor& visitor) {
    WaitPoint* point = nullptr;
    return _occupiedGroupArray && _occupiedGroupArray->TryGetRandomFreePoint(point) && point->TryAddVisitor(visitor);
}

bool WaitPlace::TryLoadVisitor(Visitor& visitor) {
    WaitPoint* point = nullptr;
    return _occupiedGroupArray && _occupiedGroupArray->TryGetRandomFreePoint(point) && point->TryLoadVisitor(visitor);
}

bool WaitPlace::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    WaitPoint* point = nullptr;
    return _occupiedGroupArray && _occupiedGroupArray->TryGetOccupiedPoint(point) && point->TryGetVisitor(visitor);
}

void WaitPlace::PointOnVisitorLeft(Visitor& visitor) { _visitorLeft.Raise(visitor); }

void WaitPlace::PointOnBusyChanged(bool) { UpdateBusy(); }

void WaitPlace::UpdateBusy() {
    bool anyFree = false;
    if (_occupiedGroupArray) {
        for (const WaitPoint* point : *_occupiedGroupArray) {
            if (point->IsOpen() && !point->IsBusy()) {
                anyFree = true;
                break;
            }
        }
    }
    // Raises only on a real change. A place without points has none free, so it turns busy in
    // Awake.
    if (_isBusy == !anyFree) {
        return;
    }
    _isBusy = !anyFree;
    _busyChanged.Raise(_isBusy);
}

} // namespace Game::Interactable::Wait
