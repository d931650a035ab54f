#include "world/products/Product.h"

#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Game::GameWorld {

void Product::Describe(Engine::Fields<Product>& f) {
    f.Field("_id", &Product::_id);
    f.Field("_height", &Product::_height);
}

void Product::Init(Core::ProductState& state) { _state = &state; }

void Product::Destroy() {
    Engine::Node& node = GetNode();
    Engine::Tweens::KillTweensOf(&node);
    Engine::ObjectPool::Despawn(node);
    node.SetLocalScale(Engine::Vector3::One());
}

void Product::DestroyWithAnimation() {
    // The tween belongs to the node, so it cannot call back into a product that is gone.
    Engine::Tweens::KillTweensOf(&GetNode());
    Engine::Tweens::Scale(GetNode(), 0.0f, DestroyDuration).OnComplete([this] { Destroy(); });
}

} // namespace Game::GameWorld
