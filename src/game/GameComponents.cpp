#include "game/GameComponents.h"

#include "audio/AudioComponents.h"
#include "control/ControlComponents.h"
#include "control/ControlUpdater.h"
#include "core/CoreComponents.h"
#include "engine/serialization/EngineComponents.h"
#include "localization/LocalizationComponents.h"
#include "settings/SettingsComponents.h"
#include "state/StateComponents.h"
#include "time/TimeComponents.h"
#include "ui/UiComponents.h"
#include "ui/windows/WindowActivity.h"
#include "visitors/VisitorsComponents.h"
#include "world/WorldComponents.h"

namespace Zelt {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    // The engine's cameras, renderers and canvas toolkit come first: scenes hold both. Then the
    // folders from the bottom of the layers up (cmake/FolderDependencies.md).
    Engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    Time::RegisterTimeComponents(registry);
    Settings::RegisterSettingsComponents(registry);
    Localization::RegisterLocalizationComponents(registry);
    Sound::RegisterAudioComponents(registry);
    Control::RegisterControlComponents(registry);
    Game::Core::RegisterStateComponents(registry);
    UI::RegisterUiComponents(registry);
    Game::Visitors::RegisterVisitorsComponents(registry);
    Game::GameWorld::RegisterWorldComponents(registry);
    // Movement input stands still while a window is shown: the control learns of the windows
    // from here, since they sit above it.
    Control::ControlUpdater::SetSceneWindowActivity(
        []() -> const Control::IWindowActivity* { return UI::Windows::WindowActivity::Instance(); });
}

} // namespace Zelt
