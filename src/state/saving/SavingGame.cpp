#include "state/saving/SavingGame.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "state/GameInfo.h"
#include "state/saving/SaveLoad.h"

namespace Game::Core {

SavingGame::SavingGame() = default;

SavingGame::~SavingGame() {
    Unsubscribe();
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SavingGame::Awake() {
    // The application may go to the background before the first frame.
    Engine::Application::PauseChanged().Add<&SavingGame::ApplicationOnPauseChanged>(this);
    Engine::Application::Quitting().Add<&SavingGame::ApplicationOnQuitting>(this);
    _isSubscribed = true;
}

void SavingGame::Start() {
    if (_instance == nullptr) {
        _instance = this;
    }
    if (!_gameInfo) {
        _gameInfo = GameInfo::Instance();
    }
    if (!_saveLoad) {
        _saveLoad = SaveLoad::Instance();
    }
}

void SavingGame::OnDestroy() {
    Unsubscribe();
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SavingGame::Unsubscribe() {
    if (_isSubscribed) {
        Engine::Application::PauseChanged().Remove<&SavingGame::ApplicationOnPauseChanged>(this);
        Engine::Application::Quitting().Remove<&SavingGame::ApplicationOnQuitting>(this);
        _isSubscribed = false;
    }
}

void SavingGame::Save(bool isCloudSavingRequired) {
    _isSavingRequired = true;
    if (isCloudSavingRequired) {
        _isCloudSavingRequired = true;
    }
}

void SavingGame::LateRun() {
    if (!IsGameLoaded()) {
        return;
    }
    _currentInterval += Engine::Time::DeltaTime();
    if (_isSavingRequired) {
        SaveData();
    }
    if (_currentInterval > _interval) {
        _isCloudSavingRequired = true;
        SaveData();
    }
}

bool SavingGame::IsGameLoaded() {
    GameInfo* gameInfo = _gameInfo.Get();
    if (gameInfo == nullptr || !gameInfo->IsLoaded()) {
        return false;
    }
    if (_gameGuid.empty()) {
        _gameGuid = gameInfo->SystemInfo().Guid;
    }
    return true;
}

void SavingGame::SaveData() {
    const GameInfoStateData data = _gameInfo->GetStateData();
    SaveLoad* saveLoad = _saveLoad.Get();
    if (saveLoad != nullptr && data.SystemInfo.Guid == _gameGuid) {
        // A throwing write leaves both flags set for the next late frame.
        saveLoad->Save(data, _isCloudSavingRequired);
    }
    if (_isCloudSavingRequired) {
        _currentInterval = 0.0f;
    }
    _isSavingRequired = false;
    _isCloudSavingRequired = false;
}

void SavingGame::SaveNow() {
    if (_isSavingRequired) {
        return;
    }
    if (!_gameInfo) {
        _gameInfo = GameInfo::Instance();
    }
    if (!_saveLoad) {
        _saveLoad = SaveLoad::Instance();
    }
    if (!IsGameLoaded() || !_saveLoad) {
        return;
    }
    const GameInfoStateData data = _gameInfo->GetStateData();
    if (data.SystemInfo.Guid == _gameGuid) {
        _saveLoad->Save(data, false);
    }
}

// These run inside the platform's notification, where nothing could try again: a failing write is
// logged, and the next late frame (if there is one) saves as usual.
void SavingGame::ApplicationOnPauseChanged(bool paused) {
    if (!paused) {
        return;
    }
    try {
        SaveNow();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[SavingGame] Saving on pause failed: ") + error.what());
    }
}

void SavingGame::ApplicationOnQuitting() {
    try {
        SaveNow();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[SavingGame] Saving on quit failed: ") + error.what());
    }
}

} // namespace Game::Core
