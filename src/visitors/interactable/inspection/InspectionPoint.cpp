/*
 * Holds one visitor from acceptance to release. A visitor that walks in reaches StartInspecting
 * through the movement callback, while a loaded one is placed directly and only gets its timer.
 * When the timer stops, TimerOnStopped lets the visitor leave; taking it back earlier goes through
 * Release, which silences timer and movement first. _isSubscribed records whether a stop of the
 * timer currently means a departure.
 */
#include "visitors/interactable/inspection/InspectionPoint.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Interactable::Inspection {

void InspectionPoint::Describe(Engine::Fields<InspectionPoint>& f) {
    f.Field("_isInfiniteTime", &InspectionPoint::_isInfiniteTime);
}

void InspectionPoint::Init() {
    // A repeated Init keeps the timer, so a pointer obtained from Timer() stays valid.
    if (_timer == nullptr) {
        _timer = std::make_unique<Zelt::Time::Timer::ProgressTimer>();
    }
    SetIsOpen(true);
}

bool InspectionPoint::TryAddVisitor(Visitor& visitor) {
    if (IsBusy() || visitor.Movement() == nullptr) {
        return false;
    }
    // Set before the walk starts, so the point is reserved during the approach too.
    SetIsBusy(true);
    SetVisitor(&visitor);
    visitor.Movement()->Move(GetNode().Position(), {*this, [this] { OnVisitorMovementStopped(); }});
    return true;
}

bool InspectionPoint::TryLoadVisitor(Visitor& visitor) {
    if (IsBusy() || visitor.Movement() == nullptr) {
        return false;
    }
    SetIsBusy(true);
    SetVisitor(&visitor);
    visitor.Movement()->SetPosition(GetNode(), true);
    if (!_isInfiniteTime) {
        StartTimer(GetLoadInteractTime());
    }
    return true;
}

void InspectionPoint::OnVisitorMovementStopped() { StartInspecting(); }

void InspectionPoint::StartInspecting() {
    if (GetVisitor() == nullptr) {
        return;
    }
    OnVisitorTakenAway();
    // A listener may have taken the visitor already.
    if (!_isInfiniteTime && GetVisitor() != nullptr) {
        StartTimer(GetInteractTime());
    }
}

void InspectionPoint::StartTimer(double seconds) {
    if (_timer == nullptr) {
        return;
    }
    _timer->Start(seconds);
    // Both ends of a stay, TimerOnStopped and Release, unsubscribe, so the next stay has to
    // subscribe again.
    if (!_isSubscribed) {
        _timer->Stopped().Add<&InspectionPoint::TimerOnStopped>(this);
        _isSubscribed = true;
    }
}

void InspectionPoint::TimerOnStopped() {
    // Unsubscribed before the departure is announced: in the reverse order, a stay begun by a
    // listener could lose its handler.
    Unsubscribe();
    OnVisitorLeft();
}

void InspectionPoint::Unsubscribe() {
    if (_isSubscribed) {
        _timer->Stopped().Remove<&InspectionPoint::TimerOnStopped>(this);
        _isSubscribed = false;
    }
}

bool InspectionPoint::TryGetVisitor(Visitor*& visitor) {
    visitor = IsBusy() ? Release() : nullptr;
    return visitor != nullptr;
}

void InspectionPoint::Destroy() {
    if (IsBusy()) {
        Release();
    }
}

void InspectionPoint::StopVisitor(Visitor& visitor) {
    // A visitor still walking in is stopped silently, so that its arrival does not start an
    // inspection after it was given up.
    if (visitor.Movement()->IsMoving()) {
        visitor.Movement()->SilentStop();
    }
}

Visitor* InspectionPoint::Release() {
    // Unsubscribed first: stopping the timer must not let the visitor leave.
    Unsubscribe();
    if (_timer != nullptr) {
        _timer->Stop();
    }
    Visitor* visitor = GetVisitor();
    if (visitor != nullptr) {
        StopVisitor(*visitor);
    }
    // Emptied before the busy flag falls, so that whoever reacts to the point becoming free finds
    // no visitor in it.
    SetVisitor(nullptr);
    SetIsBusy(false);
    return visitor;
}

} // namespace Game::Interactable::Inspection
