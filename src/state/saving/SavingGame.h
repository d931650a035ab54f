#pragma once

#include <string>

#include "core/monocache/MonoCache.h"
#include "engine/scene/Object.h"
#include "state/GameInfo.h"
#include "state/saving/SaveLoad.h"

namespace Game::Core {


// The save scheduler. Anything that changed saved state asks for a save with Save; the save is
// made in the next late frame, at most once a frame, and in any case every _interval seconds
// (then always with the cloud flag). When the application is paused or quits, the state is saved
// at once, unless a save is already waiting for the late frame.
//
// Only records of the game that was loaded are written: the GUID of the live game is taken when
// the scheduler first sees it loaded, and a record with another GUID is skipped.
//
// A failing write is not caught: the error leaves the late frame (the engine logs it), the flags
// stay set and the next late frame tries again.
class SavingGame : public Zelt::MonoCache::MonoCache {
public:
    static constexpr float DefaultInterval = 15.0f;

    SavingGame();
    ~SavingGame() override;

    // The first scheduler to reach its first frame; nullptr before that and once it is destroyed.
    static SavingGame* Instance() { return _instance; }

    // Designer-set. Without them the scene's singletons are taken at the first frame.
    void SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }
    void SetSaveLoad(SaveLoad* saveLoad) { _saveLoad = saveLoad; }
    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds; }

    // Asks for a save in the next late frame. The cloud flag is only ever raised here: a cloud
    // request survives a later plain one.
    void Save(bool isCloudSavingRequired);

    bool IsSavingRequired() const { return _isSavingRequired; }
    bool IsCloudSavingRequired() const { return _isCloudSavingRequired; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void LateRun() override;

private:
    void ApplicationOnPauseChanged(bool paused);
    void ApplicationOnQuitting();

    // True once the game state is loaded; remembers the loaded game's GUID the first time.
    bool IsGameLoaded();
    void SaveData();
    // The pause and quit save: at once, without the cloud flag, unless a save is pending.
    void SaveNow();
    void Unsubscribe();

    static inline SavingGame* _instance = nullptr;

    Engine::WeakRef<GameInfo> _gameInfo;
    Engine::WeakRef<SaveLoad> _saveLoad;
    float _interval = DefaultInterval;
    bool _isSavingRequired = false;
    bool _isCloudSavingRequired = false;
    float _currentInterval = 0.0f;
    std::string _gameGuid;
    bool _isSubscribed = false;
};

} // namespace Game::Core
