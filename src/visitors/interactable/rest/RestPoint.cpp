/*
 * Runs one seat through a visit: the visitor is given to the input point, is put on the rest point
 * when that point lets it go, and is put on the output point when the timer stops. _isSeated tells
 * the approach from the rest, and TryGetVisitor and Destroy use it to decide whether the input
 * point or the timer has to be dealt with. A loaded visitor skips the approach and joins at
 * StartResting. The subscription flags keep repeated calls from adding a handler twice.
 */
#include "visitors/interactable/rest/RestPoint.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"
#include "visitors/interactable/gathering/GatheringPoint.h"

namespace Game::Interactable::Rest {

void RestPoint::Describe(Engine::Fields<RestPoint>& f) {
    f.Field("_inputPoint", &RestPoint::_inputPoint);
    f.Field("_restPoint", &RestPoint::_restPoint);
    f.Field("_outputPoint", &RestPoint::_outputPoint);
    f.Field("_isInfiniteTime", &RestPoint::_isInfiniteTime);
}

bool RestPoint::IsSetUp() const { return _inputPoint != nullptr && _restPoint != nullptr && _outputPoint != nullptr; }

void RestPoint::Init() {
    SetIsOpen(true);
    // The timer is created once and reused by later calls of Init and by every stay.
    if (_timer == nullptr) {
        _timer = std::make_unique<Zelt::Time::Timer::ProgressTimer>();
    }
    if (!IsSetUp()) {
        Engine::Log::Error("The rest point on '" + GetNode().Name() +
                           "' needs _inputPoint, _restPoint and _outputPoint; it takes no visitors.");
        return;
    }
    if (!_isInputSubscribed) {
        _inputPoint->VisitorLeft().Add<&RestPoint::InputPointOnVisitorLeft>(this);
        _isInputSubscribed = true;
    }
}

bool RestPoint::TryAddVisitor(Visitor& visitor) {
    // A spot shared with another seat by mistake could be busy: refuse rather than lose the visitor.
    if (IsBusy() || !IsSetUp() || visitor.Movement() == nullptr || _inputPoint->IsBusy()) {
        return false;
    }
    // The visitor is recorded before the input point gets it, because InputPointOnVisitorLeft
    // ignores anyone who is not the seat's current visitor.
    SetVisitor(&visitor);
    SetIsBusy(true);
    _inputPoint->TryAddVisitor(visitor);
    return true;
}

bool RestPoint::TryLoadVisitor(Visitor& visitor) {
    // The input point's busy state does not matter here, since a loaded visitor never passes
    // through it.
    if (IsBusy() || !IsSetUp() || visitor.Movement() == nullptr) {
        return false;
    }
    SetVisitor(&visitor);
    SetIsBusy(true);
    visitor.Movement()->SetPosition(*_restPoint, false);
    StartResting();
    return true;
}

void RestPoint::InputPointOnVisitorLeft(Visitor& visitor) {
    // Skips visitors that belong to someone else, and a repeated event for one already seated,
    // which would start the rest a second time.
    if (&visitor != GetVisitor() || _isSeated) {
        return;
    }
    visitor.Movement()->SetPosition(*_restPoint, false);
    StartResting();
}

void RestPoint::StartResting() {
    // Set before OnVisitorTakenAway, so that a TryGetVisitor call made during it takes the seated
    // path and moves the visitor to the output point instead of asking the input point for it.
    _isSeated = true;
    OnVisitorTakenAway();
    // A listener may have taken the visitor already.
    if (_isInfiniteTime || GetVisitor() == nullptr) {
        return;
    }
    // StopTimer and TimerOnStopped both drop the subscription, so each timed stay adds it again
    // before the start.
    if (!_isTimerSubscribed) {
        _timer->Stopped().Add<&RestPoint::TimerOnStopped>(this);
        _isTimerSubscribed = true;
    }
    _timer->Start(GetInteractTime());
}

void RestPoint::TimerOnStopped() {
    UnsubscribeTimer();
    if (Visitor* visitor = GetVisitor()) {
        visitor->Movement()->SetPosition(*_outputPoint, true);
    }
    // Reset before OnVisitorLeft: if that leads to a new visitor being seated, a later reset would
    // wipe out the new visitor's state.
    _isSeated = false;
    OnVisitorLeft();
}

void RestPoint::UnsubscribeTimer() {
    if (_isTimerSubscribed) {
        _timer->Stopped().Remove<&RestPoint::TimerOnStopped>(this);
        _isTimerSubscribed = false;
    }
}

void RestPoint::StopTimer() {
    // Unsubscribed first: stopping the timer must not let the visitor leave.
    UnsubscribeTimer();
    if (_timer != nullptr) {
        _timer->Stop();
    }
}

bool RestPoint::TryGetVisitor(Visitor*& visitor) {
    visitor = GetVisitor();
    if (!IsBusy() || visitor == nullptr) {
        visitor = nullptr;
        return false;
    }
    if (!_isSeated) {
        Visitor* approaching = nullptr;
        // The input point has to give up its hold too, or it would stay occupied by a visitor the
        // seat no longer has. The result is already in visitor, so this out value is not needed;
        // the visitor is not moved to the output point.
        _inputPoint->TryGetVisitor(approaching);
    } else {
        // An infinite seat runs no timer; stopping a stopped one does nothing.
        StopTimer();
        visitor->Movement()->SetPosition(*_outputPoint, true);
    }
    // Comes last because the branch above reads _isSeated. OnVisitorLeft is not called: the caller
    // has the visitor and does its own counting.
    Clear();
    return true;
}

void RestPoint::Destroy() {
    // Unsubscribed first, so that destroying the input point below cannot put the visitor on the
    // seat. Clearing the flag lets a later Init subscribe again.
    if (_isInputSubscribed) {
        _inputPoint->VisitorLeft().Remove<&RestPoint::InputPointOnVisitorLeft>(this);
        _isInputSubscribed = false;
    }
    if (!IsBusy()) {
        return;
    }
    if (!_isSeated) {
        if (_inputPoint != nullptr) {
            _inputPoint->Destroy();
        }
    } else {
        StopTimer();
    }
    Clear();
}

void RestPoint::Clear() {
    _isSeated = false;
    SetVisitor(nullptr);
    // Busy is cleared last, so code that reacts to the seat becoming free finds neither the old
    // visitor nor the seated flag.
    SetIsBusy(false);
}

} // namespace Game::Interactable::Rest
