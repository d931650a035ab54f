/*
 * Holds the visitors on their way to a target point as appointments in a group. They leave when
 * the group reports them, when a caller takes one or drains them all, or when FreeVisitorsInArea
 * ends the appointments of those inside the area that IsInArea defines. Adding, taking, draining
 * and reported departures are each followed by a count event, which is how outside sums stay
 * current.
 */
#include "visitors/interactable/gathering/LimitedGatheringPlace.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "time/timer/TimerTicker.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/gathering/common/VisitorAppointment.h"

namespace Game::Interactable::Gathering {

void LimitedGatheringPlace::Describe(Engine::Fields<LimitedGatheringPlace>& f) {
    f.Field("_targetPoint", &LimitedGatheringPlace::_targetPoint);
}

const Engine::Node& LimitedGatheringPlace::TargetPoint() const {
    return _targetPoint != nullptr ? *_targetPoint : GetNode();
}

void LimitedGatheringPlace::Awake() {
    if (_targetPoint == nullptr) {
        Engine::Log::Error("The gathering place '" + GetNode().Name() +
                           "' has no _targetPoint: its visitors walk to the place's own node.");
    }
}

void LimitedGatheringPlace::OnEnable() {
    // The subscription follows the enabled state: while the place is disabled, departures reported
    // by the group are not handed on.
    _visitorAppointmentGroup.VisitorLeft().Add<&LimitedGatheringPlace::VisitorAppointmentGroupOnVisitorLeft>(this);
}

void LimitedGatheringPlace::OnDisable() {
    _visitorAppointmentGroup.VisitorLeft().Remove<&LimitedGatheringPlace::VisitorAppointmentGroupOnVisitorLeft>(this);
}

bool LimitedGatheringPlace::TryAddVisitor(Visitor& visitor) {
    _visitorAppointmentGroup.Add(visitor, TargetPoint(), *this);
    _visitorCountValueChanged.Raise();
    return true;
}

bool LimitedGatheringPlace::TryGetVisitor(Visitor*& visitor) {
    // When the group has nobody to give, the count is unchanged and no event is raised.
    if (!_visitorAppointmentGroup.TryGetVisitor(visitor)) {
        return false;
    }
    _visitorCountValueChanged.Raise();
    return true;
}

Common::VisitorSequence LimitedGatheringPlace::GetVisitors() {
    // This method is not a coroutine itself, so the check runs at the call, and an empty place
    // returns an empty sequence without a count event.
    if (_visitorAppointmentGroup.VisitorCount() == 0) {
        return {};
    }
    return DrainVisitors();
}

Common::VisitorSequence LimitedGatheringPlace::DrainVisitors() {
    for (Visitor& visitor : _visitorAppointmentGroup.GetVisitors()) {
        co_yield visitor;
    }
    // Raised once for the whole drain, after the last visitor, so the caller has to iterate to the
    // end for it to happen.
    _visitorCountValueChanged.Raise();
}

void LimitedGatheringPlace::FreeVisitorsInArea() {
    // Freeing completes the appointment and takes it out of the list, so the same index is
    // looked at again; the bound is re-read because the handlers may add or take visitors.
    for (int index = 0; index < _visitorAppointmentGroup.VisitorCount(); ++index) {
        Common::VisitorAppointment& appointment = _visitorAppointmentGroup.GetByIndex(index);
        const Visitor* visitor = appointment.GetVisitor();
        if (visitor != nullptr && IsInArea(visitor->GetNode().Position())) {
            appointment.ToFree();
            // If A and B of A, B, C are in the area, freeing A moves B to index 0. The index drops
            // to -1, the loop brings it back to 0, B is freed the same way, and C is then checked
            // at 0.
            --index;
        }
    }
}

Zelt::Time::Timer::TimerTicker*
LimitedGatheringPlace::FindTicker(const Engine::WeakRef<Zelt::Time::Timer::TimerTicker>& designed) const {
    // A ticker set by the designer wins over the scene's. The result can still be null, so callers
    // check it before subscribing.
    if (Zelt::Time::Timer::TimerTicker* ticker = designed.Get()) {
        return ticker;
    }
    Zelt::Time::Timer::TimerTicker* ticker = Zelt::Time::Timer::TimerTicker::Instance();
    if (ticker == nullptr) {
        Engine::Log::Error("The gathering place '" + GetNode().Name() +
                           "' has no _timerTicker and the scene has none: it only hands on visitors that reach "
                           "its target point.");
    }
    return ticker;
}

void LimitedGatheringPlace::VisitorAppointmentGroupOnVisitorLeft(Visitor& visitor) {
    // Listeners to VisitorLeft run before the count event, so a group that sums this place's count
    // still shows its old total while they run.
    _visitorLeft.Raise(visitor);
    _visitorCountValueChanged.Raise();
}

} // namespace Game::Interactable::Gathering
