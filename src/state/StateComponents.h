#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Core {

// Registers the components of this folder that scene and template files may name: the savings that follow a change (today the audio settings).
// Further calls on the same registry do nothing.
void RegisterStateComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Core
