#pragma once

#include "core/monocache/MonoCache.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "state/GameInfo.h"
#include "state/saving/SaveLoad.h"
#include "state/saving/SavingGame.h"

namespace Game::Core {

// Asks the save scheduler for a save with the cloud flag every _interval seconds of play; any save
// made with the cloud flag starts the interval again. No cloud storage is written by this game:
// the flag only travels with SaveLoad::Saved.
class CloudSavingGame : public Zelt::MonoCache::MonoCache {
public:
    static constexpr float DefaultInterval = 10.0f;

    CloudSavingGame();
    ~CloudSavingGame() override;

    // Designer-set fields for scene files: _gameInfo, _saveLoad, _savingGame, _interval.
    static void Describe(Engine::Fields<CloudSavingGame>& f);
    // Designer-set. Without them the scene's singletons and SavingGame::Instance() are taken.
    void SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }
    void SetSaveLoad(SaveLoad* saveLoad) { _saveLoad = saveLoad; }
    void SetSavingGame(SavingGame* savingGame) { _savingGame = savingGame; }
    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds; }
    float CurrentInterval() const { return _currentInterval; }

    void Start() override;
    void OnDestroy() override;

protected:
    void LateRun() override;

private:
    void SaveLoadOnSaved(bool isCloudSavingRequired);
    void Unsubscribe();

    Engine::WeakRef<GameInfo> _gameInfo;
    Engine::WeakRef<SaveLoad> _saveLoad;
    Engine::WeakRef<SavingGame> _savingGame;
    float _interval = DefaultInterval;
    float _currentInterval = 0.0f;
    // The SaveLoad whose Saved this follows (checked through _saveLoad before leaving it).
    bool _isSubscribed = false;
};

} // namespace Game::Core
