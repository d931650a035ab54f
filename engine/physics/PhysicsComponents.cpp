#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayerSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/ComponentRegistry.h"

namespace Engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(ComponentTypeOf<Rigidbody>()) != nullptr) {
        return;
    }
    registry.Register<Rigidbody>();
    registry.Register<BoxCollider>();
    registry.Register<CircleCollider>();
    registry.Register<PhysicsLayerSettings>();
}

} // namespace Engine
