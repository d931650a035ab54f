/*
 * Adapts one interaction point to the service point interface by translating its events into the
 * reached flag, the visitor count and the busy flag of the base class. Init subscribes to the
 * point and remembers it; from then on a visitor is added, taken away (which counts as reached)
 * and finally left, and each stage is passed on to the owner. Until Init has succeeded, and again
 * after Destroy, there is no followed point and the methods that add or take a visitor return
 * false.
 */
#include "world/service/SingleServicePoint.h"

#include "engine/core/Errors.h"
#include "engine/serialization/Fields.h"
#include "visitors/interactable/common/InteractionPoint.h"
#include "world/WorldDataError.h"

namespace Game::GameWorld::Service {

void SingleServicePoint::Describe(Engine::Fields<SingleServicePoint>& f) {
    f.Field("_interactionPoint", &SingleServicePoint::_interactionPoint);
}

void SingleServicePoint::Init() {
    // Drops the subscriptions of an earlier Init, so that a second call does not deliver each
    // event twice.
    Destroy();
    Interactable::Common::InteractionPoint* point = _interactionPoint.Get();
    if (point == nullptr) {
        throw WorldDataError(*this, "_interactionPoint", "no interaction point is given");
    }
    point->Init();
    point->VisitorTakenAway().Add<&SingleServicePoint::InteractionPointOnVisitorTakenAway>(this);
    point->VisitorLeft().Add<&SingleServicePoint::InteractionPointOnVisitorLeft>(this);
    point->BusyChanged().Add<&SingleServicePoint::InteractionPointOnBusyChanged>(this);
    // Destroy unsubscribes through this reference, so it reaches the point that was really
    // subscribed to even if _interactionPoint changes later.
    _followedPoint = point;
    SetIsReached(false);
    // The events tell of changes from now on, so the present busy state and visitor are copied
    // once by hand.
    SetIsBusy(point->IsBusy());
    SetVisitorCount(point->GetVisitor() != nullptr ? 1 : 0);
}

void SingleServicePoint::Destroy() {
    if (Interactable::Common::InteractionPoint* point = _followedPoint.Get()) {
        point->VisitorTakenAway().Remove<&SingleServicePoint::InteractionPointOnVisitorTakenAway>(this);
        point->VisitorLeft().Remove<&SingleServicePoint::InteractionPointOnVisitorLeft>(this);
        point->BusyChanged().Remove<&SingleServicePoint::InteractionPointOnBusyChanged>(this);
        point->Destroy();
    }
    _followedPoint.Reset();
}

int SingleServicePoint::GetFreePlacesCount() const {
    const Interactable::Common::InteractionPoint* point = _followedPoint.Get();
    return point != nullptr && point->IsOpen() && !point->IsBusy() ? 1 : 0;
}

bool SingleServicePoint::TryAddVisitor(Visitor& visitor) {
    Interactable::Common::InteractionPoint* point = _followedPoint.Get();
    if (point == nullptr || !point->TryAddVisitor(visitor)) {
        return false;
    }
    // One spot, so the count is set rather than added to. The busy flag is not touched here; it
    // follows the interaction point's BusyChanged.
    SetVisitorCount(1);
    return true;
}

bool SingleServicePoint::TryLoadVisitor(Visitor& visitor) {
    Interactable::Common::InteractionPoint* point = _followedPoint.Get();
    if (point == nullptr || !point->TryLoadVisitor(visitor)) {
        return false;
    }
    SetVisitorCount(1);
    return true;
}

bool SingleServicePoint::TryGetVisitor(Visitor*& visitor) {
    Interactable::Common::InteractionPoint* point = _followedPoint.Get();
    if (point == nullptr || !point->TryGetVisitor(visitor)) {
        // A failed call leaves null in the caller's pointer, not an old value.
        visitor = nullptr;
        return false;
    }
    SetIsReached(false);
    SetVisitorCount(0);
    return true;
}

void SingleServicePoint::ToFree() {
    throw Engine::NotImplementedError("A single service point lets its visitor go by itself");
}

void SingleServicePoint::InteractionPointOnVisitorTakenAway(Visitor& visitor) {
    SetIsReached(true);
    _reached.Raise(visitor);
}

void SingleServicePoint::InteractionPointOnVisitorLeft(Visitor& visitor) {
    // Flag and count are cleared before the event is raised, so a handler of VisitorLeft already
    // sees an empty point.
    SetIsReached(false);
    SetVisitorCount(0);
    _visitorLeft.Raise(visitor);
}

void SingleServicePoint::InteractionPointOnBusyChanged(bool isBusy) { SetIsBusy(isBusy); }

} // namespace Game::GameWorld::Service
