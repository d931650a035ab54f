/*
 * Turns the input into a velocity change and a rotation on the rigidbody, and passes starts and
 * stops on to the animations. FixedUpdate does nothing until Init has supplied an input, or while
 * the body is missing; the animations are optional. _isActive keeps the previous step's input
 * state, so Move is called only on the switch to active.
 */
#include "world/player/PlayerMovement.h"

#include "control/InputControl.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "world/player/PlayerAnimations.h"

namespace Game::GameWorld {

void PlayerMovement::Describe(Engine::Fields<PlayerMovement>& f) {
    f.Field("_physicsBody", &PlayerMovement::_physicsBody);
    f.Field("_playerAnimations", &PlayerMovement::_playerAnimations);
    f.Field("_speed", &PlayerMovement::_speed);
}

void PlayerMovement::Init(Zelt::Control::InputControl& inputControl) { _inputControl = &inputControl; }

void PlayerMovement::FixedUpdate() {
    Zelt::Control::InputControl* input = _inputControl.Get();
    Engine::Rigidbody* body = _physicsBody.Get();
    if (input == nullptr || body == nullptr) {
        return;
    }
    PlayerAnimations* animations = _playerAnimations.Get();
    const bool isActive = input->IsActive();
    if (isActive != _isActive) {
        _isActive = isActive;
        if (animations != nullptr) {
            if (isActive) {
                animations->Move();
            } else {
                animations->Stop();
            }
        }
    }
    if (!isActive) {
        body->SetVelocity(Engine::Vector3::Zero());
        body->SetAngularVelocity(0.0f);
        if (animations != nullptr) {
            animations->Stop();
        }
        return;
    }
    const Engine::Vector3 magnitude = input->Magnitude();
    // Drops the vertical part, then the push strength: (3, 2, 4) becomes (0.6, 0, 0.8), which at
    // speed 5 asks for (3, 0, 4).
    const Engine::Vector3 direction = Engine::Vector3{magnitude.x, 0.0f, magnitude.z}.Normalized();
    // A change of velocity to exactly the wanted one: full speed, and nothing left of a fall.
    body->AddForce(direction * _speed - body->Velocity(), Engine::ForceMode::VelocityChange);
    if (direction != Engine::Vector3::Zero()) {
        Engine::Node& node = body->GetNode();
        // Covers 0.175 of the angle still left, so a 90 degree turn has 74.25 degrees to go after
        // one step and about 61.3 after two.
        node.SetRotation(
            Engine::Quaternion::Slerp(node.Rotation(), Engine::Quaternion::LookRotation(direction), TurnFactor));
    }
}

} // namespace Game::GameWorld
