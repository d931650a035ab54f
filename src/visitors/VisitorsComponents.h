#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game::Visitors {

// Registers the components of this folder that scene and template files may name: visitors, their animations, the
// places they go and the ways they walk. Further calls on the same registry do nothing.
void RegisterVisitorsComponents(Engine::ComponentRegistry& registry);

} // namespace Game::Visitors
