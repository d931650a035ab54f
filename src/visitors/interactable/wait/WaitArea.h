#pragma once

#include "common/values/IntValue.h"
#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/delegates/VisitorEvents.h"
#include "visitors/interactable/wait/VisitorInWaitAreaQueue.h"

namespace Zelt::Time::Timer {
class TimerTicker;
}

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Interactable::Wait {

using Visitors::Common::Visitor;
struct VisitorInWaitArea;

// A rectangle of floor where visitors wait their turn: each walks to a random spot in it, turns
// to face the way _rotatePoint faces, and waits _waitingTimeInSeconds on the wall clock (so the
// wait goes on while the game is paused). They leave strictly first in, first out: one that
// is ready waits for everyone who came before it. A _placeCount of -1 means as many as 500.
class WaitArea : public Engine::Component {
public:
    // What a _placeCount of -1 stands for.
    static constexpr int InfinityPlaceCount = 500;

    WaitArea() = default;
    WaitArea(const WaitArea&) = delete;
    WaitArea& operator=(const WaitArea&) = delete;
    ~WaitArea() override;

    // Designer-set fields: _topLeftPoint, _bottomRightPoint, _rotatePoint, _isInfiniteTime,
    // _waitingTimeInSeconds, _placeCount.
    static void Describe(Engine::Fields<WaitArea>& f);

    Delegates::VisitorEventSource& VisitorLeft() { return _visitorLeft; }
    // The visitors held, walking or waiting.
    Zelt::Common::Values::IntValue& VisitorCount() { return _visitorCount; }
    const Zelt::Common::Values::IntValue& VisitorCount() const { return _visitorCount; }
    bool IsInfinityPlaces() const { return _isInfinityPlaces; }
    bool IsInfiniteTime() const { return _isInfiniteTime; }
    float WaitingTimeInSeconds() const { return _waitingTimeInSeconds; }

    // Whether `additional` more visitors would leave no place.
    bool IsFull(int additional = 0) const;
    int PlaceCount() const { return _placeCount; }
    int GetPlaceCount() const { return _placeCount; }
    int GetFreePlacesCount() const;

    // Sends the visitor to a random spot. No capacity check: the caller asks IsFull first.
    void AddVisitor(Visitor& visitor);
    // Puts the visitor on a random spot, turned, waiting from now; false when full.
    bool TryLoadVisitor(Visitor& visitor);
    // Gives up the oldest visitor (stopped where it is if it has not begun to wait). No
    // VisitorLeft.
    bool TryGetVisitor(Visitor*& visitor);

    // The held visitors in order of arrival: index 0 is the oldest.
    std::size_t QueuedCount() const { return _waitAreaVisitors.Count(); }
    const VisitorInWaitArea& QueuedAt(std::size_t index) const { return *_waitAreaVisitors.At(index); }

    // Listens to the timer ticker; resolves a _placeCount of -1.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Vector3 GetRandomPosition() const;
    VisitorInWaitArea& TakeRecord(Visitor& visitor);
    void Enqueue(VisitorInWaitArea& record);
    void OnVisitorMovementStopped(VisitorInWaitArea& record);
    void TimerTickerOnTick();
    void Unsubscribe();
    void ReleaseAll(bool stopWalkers);

    Engine::Node* _topLeftPoint = nullptr;
    Engine::Node* _bottomRightPoint = nullptr;
    Engine::Node* _rotatePoint = nullptr;
    bool _isInfiniteTime = false;
    float _waitingTimeInSeconds = 0.0f;
    int _placeCount = -1;
    Delegates::VisitorLeft _visitorLeft;
    Zelt::Common::Values::IntValue _visitorCount{0};
    VisitorInWaitAreaQueue _waitAreaVisitors;
    Engine::WeakRef<Zelt::Time::Timer::TimerTicker> _timerTicker;
    bool _isInfinityPlaces = false;
};

} // namespace Game::Interactable::Wait
