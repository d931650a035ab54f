/*
 * Turns each change event of one Audio into a save request without the cloud flag. Awake
 * subscribes, and Start tries again in case no Audio existed yet. Both OnDestroy and the
 * destructor unsubscribe, so the event keeps no pointer to a dead component.
 */
#include "state/saving/AudioSettingsChangingSaving.h"

#include "audio/Audio.h"
#include "engine/serialization/Fields.h"
#include "state/saving/SavingGame.h"

namespace Game::Core {

void AudioSettingsChangingSaving::Describe(Engine::Fields<AudioSettingsChangingSaving>& f) {
    f.Field("_audio", &AudioSettingsChangingSaving::_audio);
}

AudioSettingsChangingSaving::AudioSettingsChangingSaving() = default;

AudioSettingsChangingSaving::~AudioSettingsChangingSaving() { Unsubscribe(); }

void AudioSettingsChangingSaving::SetSavingGame(SavingGame* savingGame) { _savingGame = savingGame; }

void AudioSettingsChangingSaving::Awake() { Subscribe(); }

void AudioSettingsChangingSaving::Start() { Subscribe(); }

void AudioSettingsChangingSaving::OnDestroy() { Unsubscribe(); }

void AudioSettingsChangingSaving::Subscribe() {
    // Keeps Start from adding a second handler after Awake has succeeded, which would ask for two
    // saves per change.
    if (_subscribedAudio) {
        return;
    }
    if (!_audio) {
        _audio = Zelt::Sound::Audio::Instance();
    }
    if (Zelt::Sound::Audio* audio = _audio.Get()) {
        audio->Changed().Add<&AudioSettingsChangingSaving::AudioOnChanged>(this);
        _subscribedAudio = audio;
    }
}

void AudioSettingsChangingSaving::Unsubscribe() {
    // An Audio that is gone took its event, and this subscription, with it.
    if (Zelt::Sound::Audio* audio = _subscribedAudio.Get()) {
        audio->Changed().Remove<&AudioSettingsChangingSaving::AudioOnChanged>(this);
    }
    // Once this is empty, a second Unsubscribe, from the destructor after OnDestroy, finds nothing
    // to remove.
    _subscribedAudio.Reset();
}

void AudioSettingsChangingSaving::AudioOnChanged() {
    // Looked up late and then kept, so the saving object may appear after this component.
    if (!_savingGame) {
        _savingGame = SavingGame::Instance();
    }
    if (SavingGame* savingGame = _savingGame.Get()) {
        savingGame->Save(false);
    }
}

} // namespace Game::Core
