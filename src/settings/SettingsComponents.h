#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Zelt::Settings {

// Registers the components of this folder that scene and template files may name: the player's settings, for scenes
// that run without the game's start-up (which builds its own). Further calls on the same registry do nothing.
void RegisterSettingsComponents(Engine::ComponentRegistry& registry);

} // namespace Zelt::Settings
