#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Core {

// Registers the components of this folder that scene and template files may name: the save scheduler and the savings
// that follow a change. Further calls on the same registry do nothing.
void RegisterStateComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Core
