/*
 * Restarts a short scale-up from zero on _target or, without one, on the component's own node.
 */
#include "world/common/EntityAppearing.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Game::GameWorld {

void EntityAppearing::Describe(Engine::Fields<EntityAppearing>& f) { f.Field("_target", &EntityAppearing::_target); }

void EntityAppearing::Appear() {
    Engine::Node& target = _target.Get() != nullptr ? *_target.Get() : GetNode();
    // A tween left from an earlier call would otherwise go on changing the scale alongside the new
    // one.
    Engine::Tweens::KillTweensOf(&target);
    target.SetLocalScale(Engine::Vector3::Zero());
    Engine::Tweens::Scale(target, 1.0f, Duration);
}

} // namespace Game::GameWorld
