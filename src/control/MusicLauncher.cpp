/*
 * Listens to two tap sources and starts the music from the first tap that comes once the settings
 * are loaded. OnEnable subscribes, and both handlers run into Launch, which ends the wait through
 * StopWaiting; OnDisable and the destructor end it the same way. Enabling the component again
 * starts a new wait.
 */
#include "control/MusicLauncher.h"

#include "audio/Audio.h"
#include "audio/Music.h"
#include "audio/TapOnButton.h"
#include "control/taps/TapOnFieldAction.h"
#include "engine/serialization/Fields.h"
#include "settings/GameSettings.h"

namespace Zelt::Sound {

void MusicLauncher::Describe(Engine::Fields<MusicLauncher>& f) {
    f.Field("_tapOnFieldAction", &MusicLauncher::_tapOnFieldAction);
    f.Field("_tapOnButton", &MusicLauncher::_tapOnButton);
}

MusicLauncher::~MusicLauncher() { StopWaiting(); }

void MusicLauncher::OnEnable() {
    // Drops earlier subscriptions first, so a repeated OnEnable does not leave two handlers on one
    // source.
    StopWaiting();
    if (Selectable::TapOnFieldAction* field = _tapOnFieldAction.Get()) {
        field->Began().Add<&MusicLauncher::TapOnFieldActionOnBegan>(this);
        _subscribedField = field;
    }
    if (TapOnButton* button = _tapOnButton.Get()) {
        button->Clicked().Add<&MusicLauncher::TapOnButtonOnClicked>(this);
        _subscribedButton = button;
    }
    _isWaiting = true;
}

void MusicLauncher::OnDisable() { StopWaiting(); }

void MusicLauncher::TapOnFieldActionOnBegan(Engine::Vector2) { Launch(); }

void MusicLauncher::TapOnButtonOnClicked() { Launch(); }

void MusicLauncher::Launch() {
    const Settings::GameSettings* settings = Settings::GameSettings::Instance();
    if (settings == nullptr || !Settings::GameSettings::IsLoaded()) {
        // Leaves with both subscriptions still in place, so the next tap tries again.
        return;
    }
    // From here the wait is over, even if no music is found or the settings have it off.
    StopWaiting();
    Audio* audio = Audio::Instance();
    Music* music = audio != nullptr ? audio->Music() : nullptr;
    if (music != nullptr && !music->IsPlaying() && settings->IsMusicOn()) {
        music->SetPlay(true);
    }
}

void MusicLauncher::StopWaiting() {
    if (Selectable::TapOnFieldAction* field = _subscribedField.Get()) {
        field->Began().Remove<&MusicLauncher::TapOnFieldActionOnBegan>(this);
    }
    if (TapOnButton* button = _subscribedButton.Get()) {
        button->Clicked().Remove<&MusicLauncher::TapOnButtonOnClicked>(this);
    }
    _subscribedField.Reset();
    _subscribedButton.Reset();
    _isWaiting = false;
}

} // namespace Zelt::Sound
