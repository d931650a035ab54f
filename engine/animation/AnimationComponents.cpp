/*
 * Adds Animator to the registry once; when the registry already holds it, the call returns without
 * registering it again.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/serialization/ComponentRegistry.h"

namespace Engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    if (registry.Find(ComponentTypeOf<Animator>()) != nullptr) {
        return;
    }
    registry.Register<Animator>();
}

} // namespace Engine
