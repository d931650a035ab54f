/*
 * Keeps visitors in arrival order and releases them from the front once their wait is over. A
 * visitor added on foot walks, turns and only then starts its clock, through two chained movement
 * callbacks that write into a pooled record; a loaded one starts waiting at once. The ticker
 * drives the timed releases, while callers can take the front visitor at any time. Records queued
 * here are borrowed from the shared pool and go back when the visitor leaves or the area is torn
 * down.
 */
#include "visitors/interactable/wait/WaitArea.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/wait/VisitorInWaitArea.h"
#include "visitors/interactable/wait/VisitorInWaitAreaPool.h"

namespace Game::Interactable::Wait {

void WaitArea::Describe(Engine::Fields<WaitArea>& f) {
    f.Field("_topLeftPoint", &WaitArea::_topLeftPoint);
    f.Field("_bottomRightPoint", &WaitArea::_bottomRightPoint);
    f.Field("_rotatePoint", &WaitArea::_rotatePoint);
    f.Field("_isInfiniteTime", &WaitArea::_isInfiniteTime);
    f.Field("_waitingTimeInSeconds", &WaitArea::_waitingTimeInSeconds);
    f.Field("_placeCount", &WaitArea::_placeCount);
}

WaitArea::~WaitArea() {
    Unsubscribe();
    // The visitors may be gone by now: only the records are given back.
    ReleaseAll(false);
}

void WaitArea::Awake() {
    if (_placeCount == -1) {
        _isInfinityPlaces = true;
        // From here on a plain number, so the capacity checks need no special case for -1.
        _placeCount = InfinityPlaceCount;
    }
    if (_topLeftPoint == nullptr || _bottomRightPoint == nullptr || _rotatePoint == nullptr) {
        Engine::Log::Error("The wait area on '" + GetNode().Name() +
                           "' needs _topLeftPoint, _bottomRightPoint and _rotatePoint; its visitors wait at its node.");
    }
    _timerTicker = Zelt::Time::Timer::TimerTicker::Instance();
    if (Zelt::Time::Timer::TimerTicker* ticker = _timerTicker.Get()) {
        ticker->Tick().Add<&WaitArea::TimerTickerOnTick>(this);
    } else if (!_isInfiniteTime) {
        Engine::Log::Error("The wait area on '" + GetNode().Name() +
                           "' found no TimerTicker: its visitors will wait until they are taken.");
    }
}

void WaitArea::OnDestroy() {
    Unsubscribe();
    ReleaseAll(true);
}

void WaitArea::ReleaseAll(bool stopWalkers) {
    while (!_waitAreaVisitors.Empty()) {
        VisitorInWaitArea* record = _waitAreaVisitors.Dequeue();
        // A visitor still on its way must not call back into an area that is gone. When the
        // whole scene goes, the visitor may have gone first.
        Visitor* visitor = stopWalkers ? Engine::WeakRef<Visitor>(record->Visitor).Get() : nullptr;
        if (!record->IsWaiting && visitor != nullptr && visitor->Movement() != nullptr) {
            visitor->Movement()->SilentStop();
        }
        VisitorInWaitAreaPool::Shared().Return(*record);
    }
}

// Runs from both OnDestroy and the destructor; the reset reference makes the second run do
// nothing.
void WaitArea::Unsubscribe() {
    if (Zelt::Time::Timer::TimerTicker* ticker = _timerTicker.Get()) {
        ticker->Tick().Remove<&WaitArea::TimerTickerOnTick>(this);
    }
    _timerTicker.Reset();
}

bool WaitArea::IsFull(int additional) const {
    // With 5 places and 4 visitors held, IsFull() is false but IsFull(1) is true, because the one
    // extra would take the last place.
    return additional + static_cast<int>(_waitAreaVisitors.Count()) >= _placeCount;
}

// Goes below zero if callers add visitors past the limit, since AddVisitor does not check it.
int WaitArea::GetFreePlacesCount() const { return _placeCount - static_cast<int>(_waitAreaVisitors.Count()); }

Engine::Vector3 WaitArea::GetRandomPosition() const {
    if (_topLeftPoint == nullptr || _bottomRightPoint == nullptr) {
        const Engine::Vector3 own = GetNode().Position();
        return {own.x, 0.0f, own.z};
    }
    const Engine::Vector3 topLeft = _topLeftPoint->Position();
    const Engine::Vector3 bottomRight = _bottomRightPoint->Position();
    Engine::Random& random = Engine::Random::Shared();
    const float x = random.Range(bottomRight.x, topLeft.x);
    const float z = random.Range(bottomRight.z, topLeft.z);
    return {x, 0.0f, z};
}

VisitorInWaitArea& WaitArea::TakeRecord(Visitor& visitor) {
    VisitorInWaitArea& record = VisitorInWaitAreaPool::Shared().Take();
    record.Visitor = &visitor;
    record.Rotate = _rotatePoint != nullptr ? _rotatePoint->Rotation() : GetNode().Rotation();
    return record;
}

void WaitArea::Enqueue(VisitorInWaitArea& record) {
    _waitAreaVisitors.Enqueue(&record);
    _visitorCount.Add(1);
}

void WaitArea::AddVisitor(Visitor& visitor) {
    VisitorInWaitArea& record = TakeRecord(visitor);
    const Engine::Vector3 spot = GetRandomPosition();
    // The callback keeps this pointer for the whole walk, so the record must not go back to the
    // pool while the visitor can still arrive.
    VisitorInWaitArea* held = &record;
    if (visitor.Movement() != nullptr) {
        visitor.Movement()->Move(spot, {*this, [this, held] { OnVisitorMovementStopped(*held); }});
    }
    Enqueue(record);
}

// The walk is over but the wait is not yet running: IsWaiting stays false until the turn ends too,
// so turning time does not count.
void WaitArea::OnVisitorMovementStopped(VisitorInWaitArea& record) {
    VisitorInWaitArea* held = &record;
    record.Visitor->Movement()->Rotate(record.Rotate, {*this, [held] {
                                                           held->IsWaiting = true;
                                                           held->StartWaitTime = Engine::Clock::Current().Now();
                                                       }});
}

bool WaitArea::TryLoadVisitor(Visitor& visitor) {
    if (IsFull()) {
        return false;
    }
    // Taken only after the capacity check, so a refused visitor leaves no record on loan.
    VisitorInWaitArea& record = TakeRecord(visitor);
    if (visitor.Movement() != nullptr) {
        visitor.Movement()->SetPosition(GetRandomPosition(), record.Rotate, true);
    }
    record.IsWaiting = true;
    record.StartWaitTime = Engine::Clock::Current().Now();
    Enqueue(record);
    return true;
}

bool WaitArea::TryGetVisitor(Visitor*& visitor) {
    if (_waitAreaVisitors.Empty()) {
        visitor = nullptr;
        return false;
    }
    VisitorInWaitArea* record = _waitAreaVisitors.Dequeue();
    visitor = record->Visitor;
    // Stopping comes before the record is returned: a late arrival would otherwise write into a
    // record that may already serve another visitor.
    if (!record->IsWaiting && visitor->Movement() != nullptr) {
        visitor->Movement()->SilentStop();
    }
    VisitorInWaitAreaPool::Shared().Return(*record);
    _visitorCount.Add(-1);
    return true;
}

void WaitArea::TimerTickerOnTick() {
    if (_isInfiniteTime) {
        return;
    }
    const Engine::DateTime now = Engine::Clock::Current().Now();
    // Stops at the first visitor that is not ready. With a 10 s wait, a front visitor waiting
    // since 12:00:05 holds back one waiting since 12:00:00; at 12:00:15 both leave in the same
    // tick, front first.
    while (!_waitAreaVisitors.Empty()) {
        const VisitorInWaitArea* oldest = _waitAreaVisitors.Front();
        if (!oldest->IsWaiting || now.SecondsSince(oldest->StartWaitTime) < _waitingTimeInSeconds) {
            return;
        }
        VisitorInWaitArea* record = _waitAreaVisitors.Dequeue();
        // Copied out first, because Return clears the record. The queue and the count are also
        // settled before the event, so a listener sees the area without this visitor.
        Visitor* visitor = record->Visitor;
        VisitorInWaitAreaPool::Shared().Return(*record);
        _visitorCount.Add(-1);
        _visitorLeft.Raise(*visitor);
    }
}

} // namespace Game::Interactable::Wait
