#include "state/StateComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "state/saving/AudioSettingsChangingSaving.h"

namespace Game::Core {

void RegisterStateComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<AudioSettingsChangingSaving>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<AudioSettingsChangingSaving>();
}

} // namespace Game::Core
