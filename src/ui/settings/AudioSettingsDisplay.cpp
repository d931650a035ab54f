/*
 * Connects two switches with the audio state in both directions: OnEnable copies the state into
 * the switches, and their Changed events carry later flips back to Audio. Changes made to Audio
 * elsewhere while the display is enabled are not followed; they show at the next enable.
 * Unsubscribe undoes the subscriptions and may be called repeatedly.
 */
#include "ui/settings/AudioSettingsDisplay.h"

#include "audio/Audio.h"
#include "engine/serialization/Fields.h"
#include "ui/switches/ClickerSwitch.h"

namespace Zelt::Settings {

void AudioSettingsDisplay::Describe(Engine::Fields<AudioSettingsDisplay>& f) {
    f.Field("_musicSwitch", &AudioSettingsDisplay::_musicSwitch);
    f.Field("_soundSwitch", &AudioSettingsDisplay::_soundSwitch);
    f.Field("_audio", &AudioSettingsDisplay::_audio);
}

AudioSettingsDisplay::~AudioSettingsDisplay() { Unsubscribe(); }

void AudioSettingsDisplay::Awake() {
    // An Audio set by the designer wins over the singleton.
    if (!_audio) {
        _audio = Sound::Audio::Instance();
    }
}

void AudioSettingsDisplay::OnEnable() {
    // Clears subscriptions left from an earlier enable, so one flip is not handled twice.
    Unsubscribe();
    const Sound::Audio* audio = _audio.Get();
    // The switches are set before we follow them, so that showing the state asks for no change.
    if (UI::Switches::ClickerSwitch* music = _musicSwitch.Get()) {
        if (audio != nullptr) {
            music->SetState(audio->IsPlayMusic());
        }
        // Followed even without an Audio: the switch then keeps its own state, and the handler
        // finds nothing to change.
        music->Changed().Add<&AudioSettingsDisplay::MusicSwitchOnChanged>(this);
        _subscribedMusic = music;
    }
    if (UI::Switches::ClickerSwitch* sound = _soundSwitch.Get()) {
        if (audio != nullptr) {
            sound->SetState(audio->IsPlaySound());
        }
        sound->Changed().Add<&AudioSettingsDisplay::SoundSwitchOnChanged>(this);
        _subscribedSound = sound;
    }
}

void AudioSettingsDisplay::OnDisable() { Unsubscribe(); }

void AudioSettingsDisplay::Unsubscribe() {
    // A switch destroyed in the meantime yields null here and is skipped.
    if (UI::Switches::ClickerSwitch* music = _subscribedMusic.Get()) {
        music->Changed().Remove<&AudioSettingsDisplay::MusicSwitchOnChanged>(this);
    }
    if (UI::Switches::ClickerSwitch* sound = _subscribedSound.Get()) {
        sound->Changed().Remove<&AudioSettingsDisplay::SoundSwitchOnChanged>(this);
    }
    _subscribedMusic.Reset();
    _subscribedSound.Reset();
}

void AudioSettingsDisplay::MusicSwitchOnChanged(bool isOn) {
    // Looked up at each change, because Audio may have been destroyed since the display was
    // enabled.
    if (Sound::Audio* audio = _audio.Get()) {
        audio->SetActiveMusic(isOn);
    }
}

void AudioSettingsDisplay::SoundSwitchOnChanged(bool isOn) {
    if (Sound::Audio* audio = _audio.Get()) {
        audio->SetActiveSound(isOn);
    }
}

} // namespace Zelt::Settings
