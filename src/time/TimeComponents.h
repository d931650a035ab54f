#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Zelt::Time {

// Registers the components of this folder that scene and template files may name: the timer ticker and the pause
// handler that catches timers up. Further calls on the same registry do nothing.
void RegisterTimeComponents(Engine::ComponentRegistry& registry);

} // namespace Zelt::Time
