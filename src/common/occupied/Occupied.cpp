/*
 * Holds two independent flags; each setter stores the new state before raising its event, so a
 * listener that reads the flag back sees the new value.
 */
#include "common/occupied/Occupied.h"

namespace Zelt::Common::Occupied {

Occupied::Occupied(bool isOpen, bool isBusy) : _isOpen(isOpen), _isBusy(isBusy) {}

void Occupied::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) {
        return;
    }
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

void Occupied::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

} // namespace Zelt::Common::Occupied
