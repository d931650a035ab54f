#include "settings/GameSettings.h"

#include <string>

#include "core/SavedValueRepair.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/serialization/Fields.h"

namespace Zelt::Settings {

Engine::Event<GameSettings&>& GameSettings::LoadedEvent() {
    static Engine::Event<GameSettings&> loaded;
    return loaded;
}

void GameSettings::Describe(Engine::Fields<GameSettings>& f) {
    f.Field("_isPurchaseAvailable", &GameSettings::_isPurchaseAvailable);
    f.Field("_isMobile", &GameSettings::_isMobile);
}

void GameSettings::Init(const Game::Core::GameSettingsData& data) {
    if (_isLoaded) {
        Engine::Log::Warning("[GameSettings] The settings are already loaded; a second Init is ignored");
        return;
    }
    if (data.IsInitialized) {
        SetData(CleanData(data));
    } else {
        SetDefaultData();
    }
    _animations.Init(data.CharacterAnimations);
    _isLoaded = true;
    _loadedBy = this;
    LoadedEvent().Raise(*this);
}

Game::Core::GameSettingsData GameSettings::CleanData(const Game::Core::GameSettingsData& data) {
    Game::Core::GameSettingsData clean = data;
    if (clean.FPS < MinimumFPS || clean.FPS > MaximumFPS) {
        Game::Core::SavedValueRepair::Replaced("Settings.FPS", std::to_string(clean.FPS), std::to_string(DefaultFPS));
        clean.FPS = DefaultFPS;
    }
    // Any device language is a fair choice (the localisation maps it to a table it has); a number
    // that names no language at all is not.
    if (clean.Langauge < 0 || clean.Langauge > static_cast<int>(Engine::SystemLanguage::Unknown)) {
        Game::Core::SavedValueRepair::Replaced("Settings.Langauge", std::to_string(clean.Langauge),
                                               std::to_string(static_cast<int>(DefaultLanguage)));
        clean.Langauge = static_cast<int>(DefaultLanguage);
    }
    return clean;
}

Game::Core::GameSettingsData GameSettings::GetData() const {
    return {
        .IsInitialized = true,
        .FPS = _fps,
        .IsMusicOn = _isMusicOn,
        .IsSoundOn = _isSoundOn,
        .CharacterAnimations = _animations.GetData(),
        .IsAutoLanguage = _isAutoLanguage,
        .Langauge = static_cast<int>(_language),
    };
}

void GameSettings::SetData(const Game::Core::GameSettingsData& data) {
    _fps = data.FPS;
    _isMusicOn = data.IsMusicOn;
    _isSoundOn = data.IsSoundOn;
    _isAutoLanguage = data.IsAutoLanguage;
    _language = static_cast<Localization::Languages>(data.Langauge);
}

void GameSettings::SetDefaultData() {
    _fps = DefaultFPS;
    _isMusicOn = true;
    _isSoundOn = true;
    _isAutoLanguage = true;
    _language = DefaultLanguage;
}

// OnDestroy unloads at once, while the memory lasts to the end of the frame; the destructor
// covers a component that never woke and so gets no OnDestroy.
void GameSettings::OnDestroy() { ForgetLoaded(); }

GameSettings::~GameSettings() { ForgetLoaded(); }

void GameSettings::ForgetLoaded() {
    if (_loadedBy == this) {
        _loadedBy = nullptr;
        _isLoaded = false;
    }
}

} // namespace Zelt::Settings
