#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Collider;
class Node;
} // namespace Engine

namespace Game::GameWorld {
class Player;
}

namespace Game::Selectable {

// The area in front of a store object (a shelf, a rack, a counter, a money stack...) where the
// player's character is noticed. It is selected from the moment something enters its trigger
// volume until something leaves it or the area is disabled; the scene's physics layers make
// sure that only the character reaches it. SelectionChanged is raised only on a change.
//
// While enabled it listens to the trigger collider on its own node and hands its enter and exit
// notifications to ColliderEntered and ColliderExited with the node of the other collider.
class PlayerSelectableArea : public Engine::Component {
public:
    ~PlayerSelectableArea() override;

    Engine::EventSource<bool>& SelectionChanged() { return _selectionChanged; }
    bool IsSelected() const { return _isSelected; }
    // The character inside, while selected by one; nullptr otherwise.
    GameWorld::Player* Player() const { return _player.Get(); }

    // The last entrant becomes Player (nullptr when it is not the character); the area is
    // selected if it was not. Ignored while the area is disabled.
    void ColliderEntered(Engine::Node& other);
    // Any leaver deselects the area and clears Player.
    void ColliderExited(Engine::Node& other);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TriggerOnEntered(Engine::Collider& other);
    void TriggerOnExited(Engine::Collider& other);
    void StopListening();

    void SetIsSelected(bool selected);
    void Deselect();

    Engine::Event<bool> _selectionChanged;
    bool _isSelected = false;
    Engine::WeakRef<GameWorld::Player> _player;
    Engine::WeakRef<Engine::Collider> _trigger;
};

} // namespace Game::Selectable
