/*
 * Stores a selection flag and raises its event only when the value changes.
 */
#include "world/player/PlayerSelectable.h"

namespace Game::Selectable {

void PlayerSelectable::SetIsSelected(bool selected) {
    if (_isSelected == selected) {
        return;
    }
    _isSelected = selected;
    _selectionChanged.Raise(selected);
}

} // namespace Game::Selectable
