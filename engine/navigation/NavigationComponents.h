#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the navigation components scene files may use: NavFloor, NavObstacle, NavMeshAgent.
void RegisterNavigationComponents(ComponentRegistry& registry);

} // namespace Engine
