/*
 * Stores the new flag before raising the event, so listeners that read IsActive see it.
 */
#include "monetisation/FullScreenAdState.h"

namespace Game::Monetisation {

void FullScreenAdState::SetIsActive(bool isActive) {
    if (_isActive == isActive) {
        return;
    }
    _isActive = isActive;
    _activeChanged.Raise(isActive);
}

} // namespace Game::Monetisation
