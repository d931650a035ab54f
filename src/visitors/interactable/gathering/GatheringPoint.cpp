/*
 * Leads one visitor through a chain of callbacks: the walk ends in MovementOnStopped, which starts
 * the turn, and the turn ends in RotationOnCompleted, which hands the visitor on and frees the
 * point. Taking the visitor or destroying the point breaks the chain by stopping the movement
 * silently.
 */
#include "visitors/interactable/gathering/GatheringPoint.h"

#include "engine/scene/Node.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Interactable::Gathering {

bool GatheringPoint::TryAddVisitor(Visitor& visitor) {
    if (_isBusy) {
        return false;
    }
    SetIsBusy(true);
    _visitor = &visitor;
    ++_hold;
    if (Visitors::Common::VisitorMovement* movement = visitor.Movement()) {
        movement->Move(GetNode().Position(), {*this, [this] { MovementOnStopped(); }});
    }
    return true;
}

bool GatheringPoint::TryGetVisitor(Visitor*& visitor) {
    // Read before Release, which forgets the visitor.
    visitor = _isBusy ? _visitor.Get() : nullptr;
    if (!_isBusy) {
        return false;
    }
    Release();
    return visitor != nullptr;
}

void GatheringPoint::Destroy() {
    if (_isBusy) {
        Release();
    }
}

void GatheringPoint::OnDestroy() {
    StopVisitor();
    // Set directly and not through SetIsBusy, so that no BusyChanged is raised during teardown.
    _isBusy = false;
}

void GatheringPoint::StopVisitor() {
    if (Visitor* visitor = _visitor.Get()) {
        if (Visitors::Common::VisitorMovement* movement = visitor->Movement()) {
            movement->SilentStop();
        }
    }
    _visitor.Reset();
}

void GatheringPoint::Release() {
    StopVisitor();
    SetIsBusy(false);
}

void GatheringPoint::MovementOnStopped() {
    Visitor* visitor = _visitor.Get();
    if (visitor == nullptr || visitor->Movement() == nullptr) {
        // With nobody left to turn, the chain goes straight to its end, so the point is still
        // freed.
        RotationOnCompleted();
        return;
    }
    visitor->Movement()->Rotate(GetNode().Rotation(), {*this, [this] { RotationOnCompleted(); }});
}

void GatheringPoint::RotationOnCompleted() {
    Visitor* visitor = _visitor.Get();
    // Suppose this is visit 4 and a listener takes the visitor and sends another: _hold becomes 5,
    // the check below fails, and the new visitor keeps the point.
    const unsigned hold = _hold;
    if (visitor != nullptr) {
        _visitorLeft.Raise(*visitor);
    }
    // A listener may have taken the visitor (and perhaps sent one here again) meanwhile; then
    // the point is not this visit's to free any more.
    if (_isBusy && _hold == hold) {
        _visitor.Reset();
        SetIsBusy(false);
    }
}

void GatheringPoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

} // namespace Game::Interactable::Gathering
