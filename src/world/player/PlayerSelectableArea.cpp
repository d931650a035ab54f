/*
 * Turns trigger notifications into one selected flag plus the player last seen inside. OnEnable
 * subscribes to the collider on the same node, OnDisable and the destructor unsubscribe, and
 * _trigger remembers which collider holds the handlers. Occupants are not counted, so one exit
 * ends the selection however many entered.
 */
#include "world/player/PlayerSelectableArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "world/player/Player.h"

namespace Game::Selectable {

void PlayerSelectableArea::ColliderEntered(Engine::Node& other) {
    // A switched-off area notices nobody, even if its trigger volume still reports.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Set before the event, so its listeners can already read Player. A second entrant replaces
    // _player but raises nothing.
    _player = other.GetComponent<GameWorld::Player>();
    SetIsSelected(true);
}

void PlayerSelectableArea::ColliderExited(Engine::Node&) { Deselect(); }

PlayerSelectableArea::~PlayerSelectableArea() { StopListening(); }

void PlayerSelectableArea::OnEnable() {
    // Drops an earlier subscription, so enabling again does not add the handlers twice.
    StopListening();
    if (Engine::Collider* trigger = GetNode().GetComponent<Engine::Collider>()) {
        trigger->TriggerEntered().Add<&PlayerSelectableArea::TriggerOnEntered>(this);
        trigger->TriggerExited().Add<&PlayerSelectableArea::TriggerOnExited>(this);
        _trigger = trigger;
    }
}

void PlayerSelectableArea::OnDisable() {
    StopListening();
    // No exit will be heard from here on, so the selection has to end now.
    Deselect();
}

void PlayerSelectableArea::TriggerOnEntered(Engine::Collider& other) { ColliderEntered(other.GetNode()); }

void PlayerSelectableArea::TriggerOnExited(Engine::Collider& other) { ColliderExited(other.GetNode()); }

void PlayerSelectableArea::StopListening() {
    if (Engine::Collider* trigger = _trigger.Get()) {
        trigger->TriggerEntered().Remove<&PlayerSelectableArea::TriggerOnEntered>(this);
        trigger->TriggerExited().Remove<&PlayerSelectableArea::TriggerOnExited>(this);
    }
    _trigger.Reset();
}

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
