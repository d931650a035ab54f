#pragma once

#include <memory>

#include "engine/EngineForward.h"
#include "engine/serialization/Forward.h"
#include "time/timer/ITemporary.h"
#include "time/timer/ProgressTimer.h"
#include "visitors/interactable/common/InteractionPoint.h"

namespace Game::Interactable::Gathering {
class GatheringPoint;
}

namespace Game::Interactable::Rest {

using Visitors::Common::Visitor;

// A seat for one visitor. The visitor walks to the approach spot in front of it (_inputPoint)
// and turns there; then it is put on the seat (_restPoint) with its navigation agent off, so
// that it does not push or get pushed, and rests for the time of a stay. When the stay is over
// (or the visitor is taken) it is put back on its feet at _outputPoint with its agent on.
// A point with _isInfiniteTime keeps its visitor seated until it is taken.
class RestPoint : public Common::InteractionPoint, public Zelt::Time::Timer::ITemporary {
public:
    // Designer-set fields: _inputPoint, _restPoint, _outputPoint, _isInfiniteTime.
    static void Describe(Engine::Fields<RestPoint>& f);

    // The timer of the current stay; nullptr before Init.
    Zelt::Time::Timer::ITimer* Timer() const override { return _timer.get(); }
    bool IsInfiniteTime() const { return _isInfiniteTime; }
    Gathering::GatheringPoint* InputPoint() const { return _inputPoint; }
    // Whether the held visitor sits on the seat (false while it walks to the approach spot).
    bool IsSeated() const { return _isSeated; }

    // Opens the point, creates the timer and listens to the approach spot.
    void Init() override;
    bool TryAddVisitor(Visitor& visitor) override;
    // Seats the visitor at once.
    bool TryLoadVisitor(Visitor& visitor) override;
    // An approaching visitor is taken off the approach spot where it stands; a seated one is
    // stood up at the output spot. No VisitorLeft.
    bool TryGetVisitor(Visitor*& visitor) override;
    // Stops listening and lets the visitor go where it is, raising nothing.
    void Destroy() override;

private:
    bool IsSetUp() const;
    void InputPointOnVisitorLeft(Visitor& visitor);
    void StartResting();
    void TimerOnStopped();
    void UnsubscribeTimer();
    void StopTimer();
    void Clear();

    Gathering::GatheringPoint* _inputPoint = nullptr;
    Engine::Node* _restPoint = nullptr;
    Engine::Node* _outputPoint = nullptr;
    bool _isInfiniteTime = false;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _timer;
    bool _isTimerSubscribed = false;
    bool _isInputSubscribed = false;
    bool _isSeated = false;
};

} // namespace Game::Interactable::Rest
