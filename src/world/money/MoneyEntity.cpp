/*
 * Scales one bundle in or out with tweens on its body and hands its node back to the pool. Each
 * method first kills the tweens still running on the body, so the latest call wins.
 */
#include "world/money/MoneyEntity.h"

#include "engine/math/Vector3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Game::GameWorld::Money {

void MoneyEntity::Describe(Engine::Fields<MoneyEntity>& f) { f.Field("_body", &MoneyEntity::_body); }

Engine::Node& MoneyEntity::Body() const { return _body != nullptr ? *_body : GetNode(); }

void MoneyEntity::Show() {
    Engine::Node& body = Body();
    Engine::Tweens::KillTweensOf(&body);
    body.SetLocalScale(Engine::Vector3::One());
}

void MoneyEntity::Appear(float delay) {
    Engine::Node& body = Body();
    Engine::Tweens::KillTweensOf(&body);
    // Set to zero right away, so that the bundle stays unseen while its delay runs.
    body.SetLocalScale(Engine::Vector3::Zero());
    Engine::Tweens::Scale(body, 1.0f, ScaleTime).SetDelay(delay);
}

void MoneyEntity::Disappear(float delay) {
    Engine::Node& body = Body();
    Engine::Tweens::KillTweensOf(&body);
    // The tween belongs to the body, which dies with this entity, so the callback never runs
    // on a destroyed one.
    Engine::Tweens::Scale(body, 0.0f, ScaleTime).SetDelay(delay).OnComplete([this] { Despawn(); });
}

void MoneyEntity::Despawn() {
    // Also stops a pending Disappear, whose completion would otherwise despawn the node a second
    // time, perhaps after the pool has handed it out again.
    Engine::Tweens::KillTweensOf(&Body());
    Engine::ObjectPool::Despawn(GetNode());
}

} // namespace Game::GameWorld::Money
