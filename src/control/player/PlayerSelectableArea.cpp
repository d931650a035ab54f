#include "control/player/PlayerSelectableArea.h"

#include "engine/scene/Node.h"
#include "world/player/Player.h"

namespace Game::Selectable {

void PlayerSelectableArea::ColliderEntered(Engine::Node& other) {
    // A switched-off area notices nobody, even if its trigger volume still reports.
    if (!IsActiveAndEnabled()) {
        return;
    }
    _player = other.GetComponent<GameWorld::Player>();
    SetIsSelected(true);
}

void PlayerSelectableArea::ColliderExited(Engine::Node&) { Deselect(); }

void PlayerSelectableArea::OnDisable() { Deselect(); }

void PlayerSelectableArea::Deselect() {
    if (!_isSelected) {
        return;
    }
    // Listeners of the deselection may still ask who was inside.
    SetIsSelected(false);
    _player.Reset();
}

void PlayerSelectableArea::SetIsSelected(bool selected) {
    if (_isSelected == selected) {
        return;
    }
    _isSelected = selected;
    _selectionChanged.Raise(selected);
}

} // namespace Game::Selectable
