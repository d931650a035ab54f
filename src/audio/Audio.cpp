/*
 * Plays one-shot sounds through its own player and passes music requests on to a Music component.
 * Sounds start switched off; the switch is copied from GameSettings on waking, or from its Loaded
 * event when the settings arrive later. The two player switches change the live state first, then
 * write to the settings if they are still there, and raise Changed last.
 */
#include "audio/Audio.h"

#include "audio/Music.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "settings/GameSettings.h"

namespace Zelt::Sound {

void Audio::Describe(Engine::Fields<Audio>& f) {
    f.Field("_music", &Audio::_music);
    f.Field("_listDataAudioClipTypeSounds", &Audio::_listDataAudioClipTypeSounds);
}

Audio::~Audio() { StopWaitingForSettings(); }

void Audio::OnAwake() {
    if (!_music) {
        _music = GetNode().GetComponentInChildren<Sound::Music>(true);
    }
    if (Settings::GameSettings::IsLoaded()) {
        if (Settings::GameSettings* settings = Settings::GameSettings::Instance()) {
            TakeSettings(*settings);
        }
        return;
    }
    _isWaitingForSettings = true;
    Settings::GameSettings::Loaded().Add<&Audio::GameSettingsOnLoaded>(this);
}

void Audio::OnDestroy() { StopWaitingForSettings(); }

void Audio::GameSettingsOnLoaded(Settings::GameSettings& settings) {
    StopWaitingForSettings();
    TakeSettings(settings);
}

void Audio::TakeSettings(Settings::GameSettings& settings) {
    _gameSettings = &settings;
    _isPlaySound = settings.IsSoundOn();
}

// Called from the handler, OnDestroy and the destructor; the flag makes every call after the first
// do nothing, so the handler is removed once.
void Audio::StopWaitingForSettings() {
    if (_isWaitingForSettings) {
        _isWaitingForSettings = false;
        Settings::GameSettings::Loaded().Remove<&Audio::GameSettingsOnLoaded>(this);
    }
}

void Audio::PlaySound(SoundType type) {
    if (!_isPlaySound) {
        return;
    }
    // The first match ends the search even if its clip is null: with two entries of one type, the
    // second is never played.
    for (const DataAudioClipTypeSound& sound : _listDataAudioClipTypeSounds) {
        if (sound.Type == type) {
            PlaySound(sound.AudioClip);
            return;
        }
    }
}

void Audio::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (_isPlaySound && clip != nullptr) {
        _audioSourceSound.PlayOneShot(clip);
    }
}

void Audio::PlayMusic() {
    if (Sound::Music* music = _music.Get()) {
        music->Play();
    }
}

void Audio::RestartMusic() {
    if (Sound::Music* music = _music.Get()) {
        music->Restart();
    }
}

void Audio::SetActiveMusic(bool on) {
    Sound::Music* music = _music.Get();
    if (music == nullptr || music->IsPlay() == on) {
        return;
    }
    // The flag must be set before Play, which reads it: with on = false, Play stops both players
    // instead of starting one.
    music->SetPlay(on);
    if (Settings::GameSettings* settings = _gameSettings.Get()) {
        settings->SetIsMusicOn(on);
    }
    music->Play();
    _changed.Raise();
}

void Audio::SetActiveSound(bool on) {
    if (_isPlaySound == on) {
        return;
    }
    _isPlaySound = on;
    if (Settings::GameSettings* settings = _gameSettings.Get()) {
        settings->SetIsSoundOn(on);
    }
    _changed.Raise();
}

bool Audio::IsPlayingMusic() const {
    const Sound::Music* music = _music.Get();
    return music != nullptr && music->IsPlaying();
}

bool Audio::IsPlayMusic() const {
    const Sound::Music* music = _music.Get();
    return music != nullptr && music->IsPlay();
}

} // namespace Zelt::Sound
