#pragma once

namespace Game::Core {

// The saved form of a bool setting that can follow the game's default until the player sets it.
struct SettingsBoolValueData {
    bool IsInitialized = false;
    bool IsAuto = false;
    bool Value = false;

    friend bool operator==(const SettingsBoolValueData&, const SettingsBoolValueData&) = default;
};

// The player's settings as saved. "Langauge" is spelled as existing saves spell it.
struct GameSettingsData {
    bool IsInitialized = false;
    int FPS = 0;
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    SettingsBoolValueData CharacterAnimations;
    bool IsAutoLanguage = false;
    int Langauge = 0;

    friend bool operator==(const GameSettingsData&, const GameSettingsData&) = default;
};

} // namespace Game::Core
