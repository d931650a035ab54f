/*
 * The flag is stored before the event goes out, so a listener reading IsOpen sees the new state.
 */
#include "common/Openable.h"

namespace Zelt::Common {

Openable::Openable(bool isOpen) : _isOpen(isOpen) {}

void Openable::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) {
        return;
    }
    _isOpen = isOpen;
    _openChanged.Raise(isOpen);
}

} // namespace Zelt::Common
