#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Zelt {

// Registers the components of this folder that scene and template files may name: the frame dispatcher, focus, and the
// device and screen tools. Further calls on the same registry do nothing.
void RegisterCoreComponents(Engine::ComponentRegistry& registry);

} // namespace Zelt
