/*
 * Switches the animator between running and standing through the single IsRun flag, which Move
 * sets and Stop clears; without an animator both do nothing.
 */
#include "world/player/PlayerAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/serialization/Fields.h"

namespace Game::GameWorld {

void PlayerAnimations::Describe(Engine::Fields<PlayerAnimations>& f) {
    f.Field("_animator", &PlayerAnimations::_animator);
}

void PlayerAnimations::Move() {
    if (auto* animator = _animator.Get()) {
        animator->SetBool(IsRun, true);
    }
}

void PlayerAnimations::Stop() {
    if (auto* animator = _animator.Get()) {
        animator->SetBool(IsRun, false);
    }
}

} // namespace Game::GameWorld
