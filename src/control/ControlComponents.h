#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Zelt::Control {

// Registers the components of this folder that scene and template files may name: movement input, field taps, the
// camera and the music launcher that waits for the first tap. Further calls on the same registry do nothing.
void RegisterControlComponents(Engine::ComponentRegistry& registry);

} // namespace Zelt::Control
