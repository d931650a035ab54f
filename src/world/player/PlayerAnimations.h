#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld {

// The character's run animation: on while it moves, off while it stands.
class PlayerAnimations : public Engine::Component {
public:
    static constexpr const char* IsRun = "IsRun";

    // Designer-set fields: _animator.
    static void Describe(Engine::Fields<PlayerAnimations>& f);

    void Move();
    void Stop();
    // The character has no other animation to switch; kept for the other characters' interface.
    void SetActive(bool) {}

private:
    Engine::WeakRef<Engine::Animator> _animator;
};

} // namespace Game::GameWorld
