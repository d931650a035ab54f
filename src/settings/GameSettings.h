#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/serialization/Forward.h"
#include "settings/GameSettingsData.h"
#include "settings/Languages.h"
#include "settings/SettingsBoolValue.h"

namespace Zelt::Settings {

// The player's preferences for the running game: music, sounds, character animations, the
// language choice and the frame rate. It is filled once per run, from the saved game or from
// defaults, and then announces itself through the static Loaded event, for which localisation,
// audio and the visitors' animations wait.
//
// Until Init the properties read their defaults. A second Init is ignored: the settings of a
// run are loaded once. Destroying the loaded component makes IsLoaded false again, so that a
// later GameSettings can be loaded (a new run of the scenes, as in tests).
class GameSettings : public Common::SingletonBehaviour<GameSettings> {
public:
    static constexpr int DefaultFPS = 60;
    // The frame rates a saved setting may ask for; anything else loads as DefaultFPS.
    static constexpr int MinimumFPS = 15;
    static constexpr int MaximumFPS = 240;
    static constexpr Localization::Languages DefaultLanguage = Localization::Languages::English;

    static bool IsLoaded() { return _isLoaded; }
    // Raised once, by the Init that loads the settings. Subscribers must remove themselves before
    // they are destroyed: the event is static and outlives every scene.
    static Engine::EventSource<GameSettings&>& Loaded() { return LoadedEvent(); }

    GameSettings() = default;
    ~GameSettings() override;
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // Designer-set fields: _isPurchaseAvailable, _isMobile.
    static void Describe(Engine::Fields<GameSettings>& f);

    // Takes the saved settings, or the defaults when the record was never initialised, then sets
    // IsLoaded and raises Loaded. A saved frame rate outside [MinimumFPS, MaximumFPS] or a language
    // number that names no device language loads as its default, with a warning.
    void Init(const Game::Core::GameSettingsData& data);
    Game::Core::GameSettingsData GetData() const;
    // Copies the frame rate, music, sounds, language choice and language; the animations setting
    // and IsLoaded stay as they are.
    void SetData(const Game::Core::GameSettingsData& data);
    // 60 frames a second, music and sounds on, automatic language, English.
    void SetDefaultData();

    int FPS() const { return _fps; }
    void SetFPS(int fps) { _fps = fps; }
    bool IsMusicOn() const { return _isMusicOn; }
    void SetIsMusicOn(bool on) { _isMusicOn = on; }
    bool IsSoundOn() const { return _isSoundOn; }
    void SetIsSoundOn(bool on) { _isSoundOn = on; }
    bool IsAutoLanguage() const { return _isAutoLanguage; }
    void SetIsAutoLanguage(bool on) { _isAutoLanguage = on; }
    // A platform language number; it may be one the game has no table for.
    Localization::Languages Language() const { return _language; }
    void SetLanguage(Localization::Languages language) { _language = language; }
    // Whether the visitors' character animations play. Lives as long as this component.
    SettingsBoolValue& Animations() { return _animations; }
    const SettingsBoolValue& Animations() const { return _animations; }

    // Designer-set, not saved.
    bool IsPurchaseAvailable() const { return _isPurchaseAvailable; }
    void SetIsPurchaseAvailable(bool available) { _isPurchaseAvailable = available; }
    // The device class; start-up chooses the quality level by it.
    bool IsMobile() const { return _isMobile; }
    void SetIsMobile(bool mobile) { _isMobile = mobile; }

    void OnDestroy() override;

private:
    static Engine::Event<GameSettings&>& LoadedEvent();
    static Game::Core::GameSettingsData CleanData(const Game::Core::GameSettingsData& data);
    void ForgetLoaded();

    static inline bool _isLoaded = false;
    // The component whose Init loaded the settings of this run.
    static inline const GameSettings* _loadedBy = nullptr;

    int _fps = DefaultFPS;
    bool _isMusicOn = true;
    bool _isSoundOn = true;
    bool _isAutoLanguage = true;
    Localization::Languages _language = DefaultLanguage;
    SettingsBoolValue _animations;
    bool _isPurchaseAvailable = false;
    bool _isMobile = false;
};

} // namespace Zelt::Settings
