/*
 * Hands each navigation component type to the given registry; a new one must be added here to be
 * registered along with them.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/serialization/ComponentRegistry.h"

namespace Engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavFloor>();
    registry.Register<NavObstacle>();
    registry.Register<NavMeshAgent>();
}

} // namespace Engine
