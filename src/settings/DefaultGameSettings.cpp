/*
 * On waking, loads the scene's GameSettings from a fresh data record unless settings are already
 * loaded, and just warns when there is no instance.
 */
#include "settings/DefaultGameSettings.h"

#include "engine/core/Log.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsData.h"

namespace Zelt::Settings {

void DefaultGameSettings::Awake() {
    if (GameSettings::IsLoaded()) {
        return;
    }
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr) {
        Engine::Log::Warning("[DefaultGameSettings] There is no GameSettings in the loaded scenes");
        return;
    }
    // Init also raises Loaded, which releases whatever waits for the settings.
    settings->Init(Game::Core::GameSettingsData{});
}

} // namespace Zelt::Settings
