#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Zelt::Localization {

// Registers the components of this folder that scene and template files may name: the localisation, its language
// determinant and the localised texts. Further calls on the same registry do nothing.
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry);

} // namespace Zelt::Localization
