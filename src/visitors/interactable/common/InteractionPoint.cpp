/*
 * Holds the state changes shared by the concrete points and draws their interaction times. The
 * flag setters store first and raise afterwards, and letting a visitor go builds on them.
 */
#include "visitors/interactable/common/InteractionPoint.h"

#include "engine/core/Random.h"
#include "visitors/common/Visitor.h"

namespace Game::Interactable::Common {

Zelt::Common::Values::DoubleValue& InteractionPoint::InteractTime() {
    static Zelt::Common::Values::DoubleValue interactTime(2.0);
    return interactTime;
}

void InteractionPoint::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) {
        return;
    }
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

void InteractionPoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

void InteractionPoint::OnVisitorLeft() {
    // The visitor is kept in a local because the member is cleared first: a listener to either
    // event finds the point empty and may fill it again without disturbing this call.
    Visitors::Common::Visitor* visitor = _visitor;
    _visitor = nullptr;
    SetIsBusy(false);
    if (visitor != nullptr) {
        _visitorLeft.Raise(*visitor);
    }
}

void InteractionPoint::OnVisitorTakenAway() {
    if (_visitor != nullptr) {
        _visitorTakenAway.Raise(*_visitor);
    }
}

double InteractionPoint::GetInteractTime() {
    // With the base of 2 seconds this gives about 1.7 to 2.3 seconds.
    return InteractTime().Value() * static_cast<double>(Engine::Random::Shared().Range(0.85f, 1.15f));
}

double InteractionPoint::GetLoadInteractTime() {
    // With the same base, about 0.3 to 2.3 seconds.
    return InteractTime().Value() * static_cast<double>(Engine::Random::Shared().Range(0.15f, 1.15f));
}

} // namespace Game::Interactable::Common
