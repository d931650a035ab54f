#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Zelt::UI {

// Registers the components of this folder that scene and template files may name: windows, switches, toggles, displays,
// progress bars, animations, buttons, the settings and language windows and the timer displays. Further calls on the
// same registry do nothing.
void RegisterUiComponents(Engine::ComponentRegistry& registry);

} // namespace Zelt::UI
