#include "visitors/interactable/queueable/QueuePoint.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Interactable::Queueable {

namespace {

// Rotations this close count as the same, as the turns of the visitors' movement take them.
constexpr float SameFacing = 0.999999f;

} // namespace

void QueuePoint::Describe(Engine::Fields<QueuePoint>&) {}

bool QueuePoint::TryAddVisitor(Visitor& visitor) {
    if (_isBusy) {
        return false;
    }
    Visitors::Common::VisitorMovement* movement = visitor.Movement();
    if (movement == nullptr) {
        Engine::Log::Error("The visitor '" + visitor.GetNode().Name() + "' has no movement and cannot queue at '" +
                           GetNode().Name() + "'.");
        return false;
    }
    SetIsBusy(true);
    _visitor = &visitor;
    // Two pointers fit the callback's own storage, so a step of the line allocates nothing.
    movement->Move(GetNode().Position(), {*this, [this, &visitor] { MovementOnStopped(visitor); }});
    return true;
}

bool QueuePoint::TryLoadVisitor(Visitor& visitor) {
    if (_isBusy) {
        return false;
    }
    if (Visitors::Common::VisitorMovement* movement = visitor.Movement()) {
        movement->SetPosition(GetNode(), true);
    }
    return TryAddVisitor(visitor);
}

Visitor* QueuePoint::ToFree() {
    Visitor* visitor = _visitor;
    if (visitor != nullptr && visitor->Movement() != nullptr) {
        visitor->Movement()->SilentStop();
    }
    _visitor = nullptr;
    SetIsBusy(false);
    return visitor;
}

void QueuePoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

void QueuePoint::MovementOnStopped(Visitor& visitor) {
    // A released visitor's movement is stopped silently, so only the visitor held now can
    // get here; the check keeps a stale arrival from turning someone else's visitor.
    if (_visitor != &visitor) {
        return;
    }
    // A visitor that already faces the point's way (a restored one, put on the spot) has no
    // turn to wait for: it reaches in the frame its arrival is noticed rather than one later.
    const Engine::Quaternion facing = GetNode().Rotation();
    if (std::abs(Engine::Quaternion::Dot(visitor.GetNode().Rotation(), facing)) > SameFacing) {
        RotationOnCompleted(visitor);
        return;
    }
    visitor.Movement()->Rotate(facing, {*this, [this, &visitor] { RotationOnCompleted(visitor); }});
}

void QueuePoint::RotationOnCompleted(Visitor& visitor) {
    if (_visitor != &visitor) {
        return;
    }
    _reached.Raise(visitor);
}

} // namespace Game::Interactable::Queueable
