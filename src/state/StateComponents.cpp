#include "state/StateComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "state/saving/AudioSettingsChangingSaving.h"
#include "state/saving/CloudSavingGame.h"
#include "state/saving/SavingAfterChangeCurrency.h"
#include "state/saving/SavingAfterChangeMoney.h"
#include "state/saving/SavingGame.h"

namespace Game::Core {

void RegisterStateComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<AudioSettingsChangingSaving>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<AudioSettingsChangingSaving>();
    // The save scheduler and what asks it for saves. The save files themselves (SaveLoad) are
    // the start-up's to open: a scene file must not pick the folder a game is written to.
    registry.Register<SavingGame>();
    registry.Register<CloudSavingGame>();
    registry.Register<SavingAfterChangeCurrency>();
    registry.Register<SavingAfterChangeMoney>();
}

} // namespace Game::Core
