/*
 * Adds up frame time once the game is loaded and asks for a save with the cloud flag when the sum
 * passes _interval. Start fills the references that were not set and subscribes to
 * SaveLoad::Saved, through which cloud-flagged saves made elsewhere restart the same count.
 * OnDestroy and the destructor both unsubscribe.
 */
#include "state/saving/CloudSavingGame.h"

#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"
#include "state/GameInfo.h"
#include "state/saving/SaveLoad.h"
#include "state/saving/SavingGame.h"

namespace Game::Core {

void CloudSavingGame::Describe(Engine::Fields<CloudSavingGame>& f) {
    f.Field("_gameInfo", &CloudSavingGame::_gameInfo);
    f.Field("_saveLoad", &CloudSavingGame::_saveLoad);
    f.Field("_savingGame", &CloudSavingGame::_savingGame);
    f.Field("_interval", &CloudSavingGame::_interval);
}

CloudSavingGame::CloudSavingGame() = default;

CloudSavingGame::~CloudSavingGame() { Unsubscribe(); }

void CloudSavingGame::Start() {
    if (!_gameInfo) {
        _gameInfo = GameInfo::Instance();
    }
    if (!_saveLoad) {
        _saveLoad = SaveLoad::Instance();
    }
    if (!_savingGame) {
        _savingGame = SavingGame::Instance();
    }
    if (SaveLoad* saveLoad = _saveLoad.Get(); saveLoad != nullptr && !_isSubscribed) {
        saveLoad->Saved().Add<&CloudSavingGame::SaveLoadOnSaved>(this);
        _isSubscribed = true;
    }
}

void CloudSavingGame::OnDestroy() { Unsubscribe(); }

void CloudSavingGame::Unsubscribe() {
    if (!_isSubscribed) {
        return;
    }
    // A SaveLoad that is gone took its event, and this subscription, with it.
    if (SaveLoad* saveLoad = _saveLoad.Get()) {
        saveLoad->Saved().Remove<&CloudSavingGame::SaveLoadOnSaved>(this);
    }
    _isSubscribed = false;
}

void CloudSavingGame::LateRun() {
    GameInfo* gameInfo = _gameInfo.Get();
    // Time before the game is loaded does not count, and no save is asked for that could write a
    // state not yet read.
    if (gameInfo == nullptr || !gameInfo->IsLoaded()) {
        return;
    }
    if (!_savingGame) {
        // The scheduler may have reached its first frame after this one.
        _savingGame = SavingGame::Instance();
    }
    _currentInterval += Engine::Time::DeltaTime();
    if (_currentInterval > _interval) {
        // Restarts from zero, not from the excess: at 10.02 of 10 seconds the 0.02 is dropped. It
        // restarts even when there is no SavingGame to ask.
        _currentInterval = 0.0f;
        if (SavingGame* savingGame = _savingGame.Get()) {
            savingGame->Save(true);
        }
    }
}

void CloudSavingGame::SaveLoadOnSaved(bool isCloudSavingRequired) {
    // Saves without the flag leave the count running, so frequent local saves cannot put off the
    // cloud one.
    if (isCloudSavingRequired) {
        _currentInterval = 0.0f;
    }
}

} // namespace Game::Core
