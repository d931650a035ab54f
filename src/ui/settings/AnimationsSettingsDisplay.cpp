/*
 * Ties a button and a switch to one boolean setting. A click changes only the setting; the switch
 * is then updated through ValueChanged, so it also follows changes made elsewhere. Awake finds the
 * setting, and the subscriptions last from OnEnable to OnDisable or destruction.
 */
#include "ui/settings/AnimationsSettingsDisplay.h"

#include "engine/core/Log.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "settings/GameSettings.h"
#include "ui/switches/Switch.h"

namespace Zelt::Settings {

void AnimationsSettingsDisplay::Describe(Engine::Fields<AnimationsSettingsDisplay>& f) {
    f.Field("_switch", &AnimationsSettingsDisplay::_switch);
    f.Field("_changeButton", &AnimationsSettingsDisplay::_changeButton);
}

AnimationsSettingsDisplay::~AnimationsSettingsDisplay() { Unsubscribe(); }

void AnimationsSettingsDisplay::Awake() {
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr) {
        Engine::Log::Warning("[AnimationsSettingsDisplay] There is no GameSettings in the loaded scenes");
        return;
    }
    _settings = settings;
    _value = &settings->Animations();
}

void AnimationsSettingsDisplay::OnEnable() {
    // Keeps a repeated enable from adding the handlers twice.
    Unsubscribe();
    if (_settings) {
        if (UI::Switches::Switch* shown = _switch.Get()) {
            // ValueChanged reports only later changes, so the current value has to be shown by
            // hand at each enable.
            shown->SetState(_value->Value());
        }
        _value->ValueChanged().Add<&AnimationsSettingsDisplay::ValueOnValueChanged>(this);
        _isFollowingValue = true;
    }
    // The button is followed even when no settings were found; its clicks then do nothing.
    if (Engine::Button* button = _changeButton.Get()) {
        button->Clicked().Add<&AnimationsSettingsDisplay::ChangeButtonOnClicked>(this);
        // Remembered so that Unsubscribe leaves this very button, even if _changeButton has
        // changed by then.
        _subscribedButton = button;
    }
}

void AnimationsSettingsDisplay::OnDisable() { Unsubscribe(); }

void AnimationsSettingsDisplay::Unsubscribe() {
    // _value is a raw pointer and dangles once the settings are gone, so _settings is tested
    // before it is touched.
    if (_isFollowingValue && _settings) {
        _value->ValueChanged().Remove<&AnimationsSettingsDisplay::ValueOnValueChanged>(this);
    }
    _isFollowingValue = false;
    if (Engine::Button* button = _subscribedButton.Get()) {
        button->Clicked().Remove<&AnimationsSettingsDisplay::ChangeButtonOnClicked>(this);
    }
    _subscribedButton.Reset();
}

void AnimationsSettingsDisplay::ChangeButtonOnClicked() {
    if (_settings) {
        // Set, not a plain write: the player's choice clears the setting's IsAuto.
        _value->Set(!_value->Value());
    }
}

void AnimationsSettingsDisplay::ValueOnValueChanged(bool value) {
    if (UI::Switches::Switch* shown = _switch.Get()) {
        shown->SetState(value);
    }
}

} // namespace Zelt::Settings
