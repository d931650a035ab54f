/*
 * Serializes the place count and keeps the open and busy flags. Each setter stores its flag before
 * raising the event, so a listener reading the place back sees the new value.
 */
#include "visitors/interactable/common/InteractionPlace.h"

#include "engine/serialization/Fields.h"

namespace Game::Interactable::Common {

void InteractionPlace::Describe(Engine::Fields<InteractionPlace>& f) {
    f.Field("_placeCount", &InteractionPlace::_placeCount);
}

void InteractionPlace::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) {
        return;
    }
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

void InteractionPlace::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

} // namespace Game::Interactable::Common
