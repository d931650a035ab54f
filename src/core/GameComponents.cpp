#include "core/GameComponents.h"

#include "audio/Audio.h"
#include "audio/Music.h"
#include "audio/TapOnButton.h"
#include "core/GameFocus.h"
#include "core/PauseGame.h"
#include "core/monocache/GlobalUpdate.h"
#include "core/tools/FPSInstaller.h"
#include "core/tools/RandomRotation.h"
#include "core/tools/extensions/StartupDeactivator.h"
#include "settings/ui/AnimationsSettingsDisplay.h"
#include "settings/ui/AudioSettingsDisplay.h"
#include "time/timer/TimerTicker.h"

namespace Zelt {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<MonoCache::GlobalUpdate>()) != nullptr) {
        return;
    }
    registry.Register<MonoCache::GlobalUpdate>();
    registry.Register<GameFocus>();
    registry.Register<PauseGame>();
    registry.Register<Tools::FPSInstaller>();
    registry.Register<Tools::RandomRotation>();
    registry.Register<Tools::Extensions::StartupDeactivator>();
    registry.Register<Time::Timer::TimerTicker>();
    // Settings and audio.
    registry.Register<Sound::Audio>();
    registry.Register<Sound::Music>();
    registry.Register<Sound::TapOnButton>();
    registry.Register<Settings::AudioSettingsDisplay>();
    registry.Register<Settings::AnimationsSettingsDisplay>();
}

} // namespace Zelt
