#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Sound {
class Audio;
}

namespace Zelt::UI::Switches {
class ClickerSwitch;
}

namespace Zelt::Settings {

// Binds the music and sound switches of the settings window to Audio: the switches show
// whether music and sounds are on, and the player's clicks on them turn music and sounds on
// and off.
//
// The switches are set afresh each time the display is enabled, not only when it is first
// created: a settings window built before the first touch would otherwise keep showing the
// music as off after the first touch has started it.
class AudioSettingsDisplay : public Engine::Component {
public:
    AudioSettingsDisplay() = default;
    ~AudioSettingsDisplay() override;
    AudioSettingsDisplay(const AudioSettingsDisplay&) = delete;
    AudioSettingsDisplay& operator=(const AudioSettingsDisplay&) = delete;

    // Designer-set fields: _musicSwitch, _soundSwitch, _audio (default: the Audio singleton).
    static void Describe(Engine::Fields<AudioSettingsDisplay>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();
    void MusicSwitchOnChanged(bool isOn);
    void SoundSwitchOnChanged(bool isOn);

    Engine::WeakRef<UI::Switches::ClickerSwitch> _musicSwitch;
    Engine::WeakRef<UI::Switches::ClickerSwitch> _soundSwitch;
    Engine::WeakRef<Sound::Audio> _audio;
    // The switches subscribed to, so that we leave those even if the fields changed meanwhile.
    Engine::WeakRef<UI::Switches::ClickerSwitch> _subscribedMusic;
    Engine::WeakRef<UI::Switches::ClickerSwitch> _subscribedSound;
};

} // namespace Zelt::Settings
