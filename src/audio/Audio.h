#pragma once

#include <memory>
#include <vector>

#include "audio/DataAudioClipTypeSound.h"
#include "audio/SoundType.h"
#include "core/SingletonBehaviour.h"
#include "engine/EngineForward.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Settings {
class GameSettings;
}

namespace Zelt::Sound {

class Music;

// The game's sound: one-shot interface sounds and the background music, each switched on and
// off by the player's settings.
//
// Sounds follow the settings' IsSoundOn once the settings are loaded; until then nothing
// plays. The music stays silent until the first touch starts it (the music launcher sets
// Music::SetPlay), and from then on follows the music switch.
class Audio : public Common::SingletonBehaviour<Audio> {
public:
    Audio() = default;
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Designer-set fields: _music (without it, the Music on this node or below is taken) and
    // _listDataAudioClipTypeSounds, the sound list.
    static void Describe(Engine::Fields<Audio>& f);

    // Raised when the player turns music or sounds on or off.
    Engine::EventSource<>& Changed() { return _changed; }

    // Plays the clip of the first entry of that type once; nothing without an entry, or while
    // sounds are off.
    void PlaySound(SoundType type);
    // Plays the clip once, unless sounds are off.
    void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip);
    void PlayMusic();
    void RestartMusic();
    // The player's music switch: starts or stops the music at once and stores the choice in the
    // settings. Asking for the current state does nothing; so does anything without a Music.
    void SetActiveMusic(bool on);
    // The player's sound switch, stored in the settings; asking for the current state does nothing.
    void SetActiveSound(bool on);

    Sound::Music* Music() const { return _music.Get(); }
    // The active music player is sounding.
    bool IsPlayingMusic() const;
    // The music is meant to play (Music::IsPlay).
    bool IsPlayMusic() const;
    bool IsPlaySound() const { return _isPlaySound; }

    // Replaces the sound list that the scene file gave.
    void SetSounds(std::vector<DataAudioClipTypeSound> sounds) { _listDataAudioClipTypeSounds = std::move(sounds); }

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void GameSettingsOnLoaded(Settings::GameSettings& settings);
    void TakeSettings(Settings::GameSettings& settings);
    void StopWaitingForSettings();

    Engine::WeakRef<Sound::Music> _music;
    Engine::AudioPlayer _audioSourceSound;
    std::vector<DataAudioClipTypeSound> _listDataAudioClipTypeSounds;
    Engine::Event<> _changed;
    bool _isPlaySound = false;
    Engine::WeakRef<Settings::GameSettings> _gameSettings;
    bool _isWaitingForSettings = false;
};

} // namespace Zelt::Sound
