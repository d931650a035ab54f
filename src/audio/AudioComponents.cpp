#include "audio/AudioComponents.h"

#include "audio/Audio.h"
#include "audio/Music.h"
#include "audio/TapOnButton.h"
#include "engine/serialization/ComponentRegistry.h"

namespace Zelt::Sound {

void RegisterAudioComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<Audio>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<Audio>();
    registry.Register<Music>();
    registry.Register<TapOnButton>();
}

} // namespace Zelt::Sound
