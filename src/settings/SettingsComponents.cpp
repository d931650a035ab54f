#include "settings/SettingsComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "settings/DefaultGameSettings.h"
#include "settings/GameSettings.h"

namespace Zelt::Settings {

void RegisterSettingsComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<GameSettings>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<GameSettings>();
    registry.Register<DefaultGameSettings>();
}

} // namespace Zelt::Settings
