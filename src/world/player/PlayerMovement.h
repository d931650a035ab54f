#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Control {
class InputControl;
}

namespace Game::GameWorld {

class PlayerAnimations;

// Walks the character by the movement input in every physics step: at full speed whichever way
// the stick points, however far it is pushed, turning smoothly towards where it goes. The body
// is a dynamic one, so walls stop it and the store's areas notice it.
class PlayerMovement : public Engine::Component {
public:
    // The share of the way to the walking direction the character turns in each physics step.
    static constexpr float TurnFactor = 0.175f;

    // Designer-set fields: _physicsBody, _playerAnimations, _speed (metres per second).
    static void Describe(Engine::Fields<PlayerMovement>& f);

    // The input must outlive the movement, or be replaced by another Init first.
    void Init(Zelt::Control::InputControl& inputControl);
    float Speed() const { return _speed; }

    void FixedUpdate() override;

private:
    Engine::WeakRef<Engine::Rigidbody> _physicsBody;
    Engine::WeakRef<PlayerAnimations> _playerAnimations;
    float _speed = 5.0f;
    Engine::WeakRef<Zelt::Control::InputControl> _inputControl;
    bool _isActive = false;
};

} // namespace Game::GameWorld
