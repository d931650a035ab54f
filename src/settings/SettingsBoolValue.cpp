/*
 * Turns a saved record into a live on/off value and back, keeping beside the value whether it is
 * still automatic.
 */
#include "settings/SettingsBoolValue.h"

namespace Zelt::Settings {

SettingsBoolValue::SettingsBoolValue() : BoolValue(true) {}

SettingsBoolValue::SettingsBoolValue(const Game::Core::SettingsBoolValueData& data) : BoolValue(true) { Init(data); }

void SettingsBoolValue::Init(const Game::Core::SettingsBoolValueData& data) {
    _isInitialized = true;
    // The Value of a record that was never initialised is ignored: a default record holds false,
    // yet the setting starts as true.
    if (data.IsInitialized) {
        _isAuto = data.IsAuto;
        SetValue(data.Value);
    } else {
        _isAuto = true;
        SetValue(true);
    }
}

void SettingsBoolValue::Set(bool value) {
    // Cleared before the change is announced, so that listeners already see a player's choice.
    _isAuto = false;
    SetValue(value);
}

// Ends in the same state as Init with an uninitialised record.
void SettingsBoolValue::SetDefaultValues() {
    _isInitialized = true;
    _isAuto = true;
    SetValue(true);
}

Game::Core::SettingsBoolValueData SettingsBoolValue::GetData() const {
    return {.IsInitialized = _isInitialized, .IsAuto = _isAuto, .Value = Value()};
}

} // namespace Zelt::Settings
