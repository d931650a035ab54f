#pragma once

#include <string>

#include "core/monocache/MonoCache.h"
#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "state/GameInfo.h"
#include "state/saving/SaveLoad.h"

namespace Game::Core {

// The save scheduler. Anything that changed saved state asks for a save with Save; the save is
// made in the next late frame, at most once a frame, and in any case every _interval seconds
// (then always with the cloud flag). When the application is paused, the state is saved at once
// unless a save is already waiting for the late frame, which the next frame makes. Quitting has
// no next frame: it writes the waiting save, or the state as it is when none waits.
//
// Only records of the game that was loaded are written: the GUID of the live game is taken when
// the scheduler first sees it loaded, and a record with another GUID is skipped.
//
// A failing write keeps the save waiting and is tried again after 1 s, then after twice as long
// each time, up to once a minute: a full disk or a folder turned read-only would otherwise be
// written to every frame and fill the log. The failure is logged once, and so is the first write
// that works again.
class SavingGame : public Zelt::MonoCache::MonoCache {
public:
    static constexpr float DefaultInterval = 15.0f;
    static constexpr double FirstRetryDelay = 1.0;
    static constexpr double LongestRetryDelay = 60.0;

    // What the save made when the application quit.
    enum class QuitSave {
        // The application has not quit yet.
        NotQuit,
        // The game was written.
        Saved,
        // The files were written, but the backup holds a later save of this game than the device's
        // clock shows, so it went back into the main file and this run's progress was not stored.
        BackupAhead,
        // There was nothing to write: no loaded game, no SaveLoad, or a record of another game.
        NothingToSave,
        // The write failed; FailureReason says why.
        Failed,
    };

    SavingGame();
    ~SavingGame() override;

    // The first scheduler to reach its first frame; nullptr before that and once it is destroyed.
    static SavingGame* Instance() { return _instance; }

    // Designer-set fields for scene files: _gameInfo, _saveLoad, _interval.
    static void Describe(Engine::Fields<SavingGame>& f);
    // Designer-set. Without them the scene's singletons are taken at the first frame.
    void SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }
    void SetSaveLoad(SaveLoad* saveLoad) { _saveLoad = saveLoad; }
    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds; }
    // The clock that dates the saved records (not owned; it must outlive the scheduler). Without
    // one, Engine::Clock::Current() dates them. A run that moves the game's clock faster than
    // the device's gives the device's clock here: a save dated ahead of the device would make
    // the next run's saves look older than the backup, and they would not be stored.
    void SetDateClock(const Engine::Clock* clock) { _dateClock = clock; }

    // Asks for a save in the next late frame. The cloud flag is only ever raised here: a cloud
    // request survives a later plain one.
    void Save(bool isCloudSavingRequired);

    bool IsSavingRequired() const { return _isSavingRequired; }
    bool IsCloudSavingRequired() const { return _isCloudSavingRequired; }
    // True from a failed write until a write works again.
    bool IsFailing() const { return _retryDelay > 0.0; }
    // Why the last write failed; empty once one works again.
    const std::string& FailureReason() const { return _failureReason; }
    QuitSave QuitResult() const { return _quitResult; }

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
    void TakeSingletons();
    enum class Outcome { Saved, Skipped, Failed };
    // Writes the live state with the pending cloud flag and clears both flags; a failed write
    // keeps them (with the save marked as pending) and sets the time of the next try.
    Outcome SaveData();
    void WriteFailed(const char* reason);
    void WriteWorked();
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
    const Engine::Clock* _dateClock = nullptr;
    // Zero while writes work; otherwise the wait before the next try, and when that is.
    double _retryDelay = 0.0;
    double _nextTryTime = 0.0;
    int _failedTries = 0;
    std::string _failureReason;
    QuitSave _quitResult = QuitSave::NotQuit;
    bool _isQuitting = false;
};

} // namespace Game::Core
