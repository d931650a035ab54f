#pragma once

#include "engine/serialization/Forward.h"

namespace Engine {

// Registers the physics components that scene files may name (Rigidbody, BoxCollider,
// CircleCollider, PhysicsLayerSettings). Calling it again does nothing.
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace Engine
