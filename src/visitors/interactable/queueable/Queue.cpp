/*
 * Keeps a line of visitors packed against the head of a row of points. Joining takes the first
 * free point; releasing frees the head, after which Advance sends the visitors behind it forward
 * through the same QueuePoint calls that joining uses. Walking, turning and noticing arrival are
 * left to the points, and only the head's arrival is passed on. _visitorCount is kept by hand
 * beside the points' busy flags, so a path that adds or removes a visitor must also call
 * SetVisitorCount. Awake has to run first, because the loops dereference every entry without a
 * check.
 */
#include "visitors/interactable/queueable/Queue.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/interactable/queueable/QueuePoint.h"

namespace Game::Interactable::Queueable {

void Queue::Describe(Engine::Fields<Queue>& f) { f.Field("_points", &Queue::_points); }

void Queue::Awake() {
    // An empty entry would be a hole in the row: leave it out rather than fail on every step.
    const auto empty =
        std::remove_if(_points.begin(), _points.end(), [](const Engine::WeakRef<QueuePoint>& point) { return !point; });
    if (empty != _points.end()) {
        Engine::Log::Error("The queue '" + GetNode().Name() + "' has empty entries in _points; they are left out.");
        _points.erase(empty, _points.end());
    }
    if (_points.empty()) {
        Engine::Log::Error("The queue '" + GetNode().Name() + "' has no _points: it takes nobody.");
        return;
    }
    // Only the head is listened to, so a visitor stopping further back raises no Reached here. The
    // same subscription serves every later visitor that moves up to the head.
    _headQueuePoint = _points.front();
    _headQueuePoint->Reached().Add<&Queue::HeadQueuePointOnReached>(this);
}

void Queue::OnDestroy() {
    if (QueuePoint* head = _headQueuePoint.Get()) {
        head->Reached().Remove<&Queue::HeadQueuePointOnReached>(this);
    }
}

QueuePoint* Queue::GetPoint(int index) const {
    if (index < 0 || index >= PointCount()) {
        return nullptr;
    }
    return _points[static_cast<std::size_t>(index)].Get();
}

void Queue::SetVisitorCount(int visitorCount) {
    // Stored before the event, so a listener that reads VisitorCount gets the value it was just
    // told.
    _visitorCount = visitorCount;
    _visitorCountValueChanged.Raise(visitorCount);
}

QueuePoint* Queue::FindFreePoint() const {
    for (const Engine::WeakRef<QueuePoint>& point : _points) {
        if (!point->IsBusy()) {
            return point.Get();
        }
    }
    return nullptr;
}

bool Queue::TryAddVisitor(Visitor& visitor) {
    QueuePoint* point = FindFreePoint();
    if (point == nullptr || !point->TryAddVisitor(visitor)) {
        return false;
    }
    // Counted only once the point has accepted: a visitor without movement is refused there and
    // leaves the count as it was.
    SetVisitorCount(_visitorCount + 1);
    return true;
}

bool Queue::TryLoadVisitor(Visitor& visitor) {
    QueuePoint* point = FindFreePoint();
    if (point == nullptr || !point->TryLoadVisitor(visitor)) {
        return false;
    }
    SetVisitorCount(_visitorCount + 1);
    return true;
}

Visitor* Queue::Advance() {
    Visitor* released = nullptr;
    if (QueuePoint* head = _headQueuePoint.Get(); head != nullptr && head->IsBusy()) {
        released = head->ToFree();
    }
    // Compaction, even when the head was empty: every visitor behind walks to the first place
    // not yet refilled, so the line has no holes.
    std::size_t target = 0;
    // With points 0, 1 and 2 busy and 3 free, the head is freed, 1 goes to 0, 2 goes to 1, and
    // point 2 ends up free. target stays below i, so each destination has been emptied before it
    // is filled.
    for (std::size_t i = 1; i < _points.size(); ++i) {
        QueuePoint& point = *_points[i];
        if (!point.IsBusy()) {
            continue;
        }
        // Freeing comes first because it silently stops the visitor's current walk; done after the
        // new point had started its own walk, it would cancel that one.
        if (Visitor* visitor = point.ToFree()) {
            _points[target]->TryAddVisitor(*visitor);
        }
        ++target;
    }
    return released;
}

bool Queue::TryGetNextVisitor(Visitor*& visitor) {
    visitor = Advance();
    if (visitor == nullptr) {
        return false;
    }
    SetVisitorCount(_visitorCount - 1);
    return true;
}

bool Queue::ToFree() {
    Visitor* visitor = Advance();
    if (visitor == nullptr) {
        return false;
    }
    // The line has moved up and the count has fallen before VisitorLeft is raised, so its
    // listeners see the finished state.
    SetVisitorCount(_visitorCount - 1);
    _visitorLeft.Raise(*visitor);
    return true;
}

bool Queue::TryGetVisitor(Visitor*& visitor) {
    // The back of the line is the last busy point.
    for (std::size_t i = _points.size(); i-- > 0;) {
        QueuePoint& point = *_points[i];
        if (point.IsBusy()) {
            // Taking the last visitor leaves no hole, so nobody has to move up.
            visitor = point.ToFree();
            SetVisitorCount(_visitorCount - 1);
            return true;
        }
    }
    visitor = nullptr;
    return false;
}

bool Queue::IsFree() const { return !_points.empty() && !_points.back()->IsBusy(); }

int Queue::GetFreePointCount() const { return PointCount() - _visitorCount; }

void Queue::HeadQueuePointOnReached(Visitor& visitor) { _reached.Raise(visitor); }

} // namespace Game::Interactable::Queueable
