#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Sound {
class Audio;
}

namespace Game::Core {

class SavingGame;

// Asks for a save when the player turns music or sounds on or off: the switches live in the
// saved settings, and nothing else in the game would write them before the next forced save.
// Follows Audio::Changed from creation until destroyed.
class AudioSettingsChangingSaving : public Engine::Component {
public:
    AudioSettingsChangingSaving();
    ~AudioSettingsChangingSaving() override;
    AudioSettingsChangingSaving(const AudioSettingsChangingSaving&) = delete;
    AudioSettingsChangingSaving& operator=(const AudioSettingsChangingSaving&) = delete;

    // Designer-set field: _audio (default: the Audio singleton).
    static void Describe(Engine::Fields<AudioSettingsChangingSaving>& f);

    // Without one, SavingGame::Instance() is asked at each change.
    void SetSavingGame(SavingGame* savingGame);

    void Awake() override;
    // An Audio created after this component, in the same scene, is followed from here.
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void AudioOnChanged();

    Engine::WeakRef<Zelt::Sound::Audio> _audio;
    Engine::WeakRef<SavingGame> _savingGame;
    // The Audio whose event this follows, so that it is left even if _audio changed meanwhile.
    Engine::WeakRef<Zelt::Sound::Audio> _subscribedAudio;
};

} // namespace Game::Core
