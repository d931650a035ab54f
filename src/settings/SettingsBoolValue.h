#pragma once

#include "common/values/BoolValue.h"
#include "settings/GameSettingsData.h"

namespace Zelt::Settings {

// An on/off setting that follows the game's default until the player sets it: IsAuto stays
// true until Set is called. A setting made from a record that was never initialised starts on
// and automatic.
class SettingsBoolValue : public Common::Values::BoolValue {
public:
    // Not initialised yet: reads on and automatic until Init is given the saved record.
    SettingsBoolValue();
    explicit SettingsBoolValue(const Game::Core::SettingsBoolValueData& data);

    bool IsInitialized() const { return _isInitialized; }
    bool IsAuto() const { return _isAuto; }

    // Takes the saved record, as the constructor does; raises ValueChanged if the value changes.
    void Init(const Game::Core::SettingsBoolValueData& data);
    // The player's choice: no longer automatic.
    void Set(bool value) override;
    // Initialised, automatic and on.
    void SetDefaultValues();
    Game::Core::SettingsBoolValueData GetData() const;

private:
    bool _isInitialized = false;
    bool _isAuto = true;
};

} // namespace Zelt::Settings
