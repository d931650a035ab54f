/*
 * Keeps the shared focus flag, storing it before raising the event so that listeners reading
 * IsActive see the new value.
 */
#include "core/GameFocus.h"

namespace Zelt {

void GameFocus::SetFocus(int isActive) { SetIsActive(isActive == 1); }

void GameFocus::SetIsActive(bool value) {
    if (_isActive == value) {
        return;
    }
    _isActive = value;
    _changed.Raise(value);
}

} // namespace Zelt
