/*
 * Holds one visitor from the moment it sets out until it is taken. Being busy covers the walk as
 * well as the standing, so a second visitor is refused even before the first arrives.
 */
#include "visitors/interactable/wait/WaitPoint.h"

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "visitors/common/Visitor.h"
#include "visitors/common/VisitorMovement.h"

namespace Game::Interactable::Wait {

void WaitPoint::Init() {
    SetIsOpen(true);
    SetIsBusy(false);
}

bool WaitPoint::TryAddVisitor(Visitor& visitor) {
    if (IsBusy() || visitor.Movement() == nullptr) {
        return false;
    }
    SetIsBusy(true);
    // Set before the walk starts, because the arrival callback finds its visitor through
    // GetVisitor.
    SetVisitor(&visitor);
    visitor.Movement()->Move(GetNode().Position(), {*this, [this] { OnVisitorMovementStopped(); }});
    return true;
}

void WaitPoint::OnVisitorMovementStopped() {
    if (Visitor* visitor = GetVisitor()) {
        // Turned, the visitor just stands there: nothing waits for the end of the turn.
        visitor->Movement()->Rotate(GetNode().Rotation());
    }
}

bool WaitPoint::TryLoadVisitor(Visitor& visitor) {
    if (IsBusy() || visitor.Movement() == nullptr) {
        return false;
    }
    // Moved only after the busy check, so a refused visitor stays where it was; TryAddVisitor then
    // does the booking.
    visitor.Movement()->SetPosition(GetNode(), true);
    return TryAddVisitor(visitor);
}

bool WaitPoint::TryGetVisitor(Visitor*& visitor) {
    visitor = IsBusy() ? GetVisitor() : nullptr;
    if (visitor == nullptr) {
        return false;
    }
    // Stopped before it is handed back, so that an unfinished walk does not end in a turn here.
    visitor->Movement()->SilentStop();
    OnVisitorLeft();
    return true;
}

void WaitPoint::Destroy() {
    // When the whole scene goes, the visitor may have gone before its point.
    if (IsBusy() && !Engine::WeakRef<Visitor>(GetVisitor())) {
        SetVisitor(nullptr);
        SetIsBusy(false);
        return;
    }
    Visitor* visitor = nullptr;
    TryGetVisitor(visitor);
}

} // namespace Game::Interactable::Wait
