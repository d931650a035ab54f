/*
 * Collects save requests as flags and turns them into writes through SaveLoad. LateRun is the
 * regular path; the pause and quit handlers call SaveData directly. SaveData takes a snapshot of
 * the live state, checks its GUID, writes it and reports the outcome, while WriteFailed and
 * WriteWorked keep the retry state. _retryDelay doubles as the failing flag, so the order in which
 * it is read and changed matters.
 */
#include "state/saving/SavingGame.h"

#include <algorithm>
#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"
#include "state/GameInfo.h"
#include "state/saving/SaveLoad.h"

namespace Game::Core {

void SavingGame::Describe(Engine::Fields<SavingGame>& f) {
    f.Field("_gameInfo", &SavingGame::_gameInfo);
    f.Field("_saveLoad", &SavingGame::_saveLoad);
    f.Field("_interval", &SavingGame::_interval);
}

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
    // The first scheduler to start becomes the instance. A later one leaves it alone, and on
    // destruction each clears the pointer only if it is its own.
    if (_instance == nullptr) {
        _instance = this;
    }
    TakeSingletons();
}

// Called again from the pause and quit handlers, because either event can arrive before Start.
// References that are already set are kept.
void SavingGame::TakeSingletons() {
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
    // Nothing is written here, so several calls before the next late frame merge into one request.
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
    // Holds back requested and periodic saves alike until the next try is due; the interval above
    // goes on counting meanwhile.
    if (IsFailing() && Engine::Time::RealtimeSinceStartup() < _nextTryTime) {
        return;
    }
    // Returning on failure keeps the periodic save below from writing again in the same frame.
    if (_isSavingRequired && SaveData() == Outcome::Failed) {
        return;
    }
    // A plain save leaves _currentInterval running and only a cloud save resets it, so frequent
    // plain saves cannot put off the periodic cloud save.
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
    // Taken once and then kept, so if another game is loaded later its GUID differs and SaveData
    // skips it.
    if (_gameGuid.empty()) {
        _gameGuid = gameInfo->SystemInfo().Guid;
    }
    return true;
}

SavingGame::Outcome SavingGame::SaveData() {
    // Dereferences _gameInfo unchecked: callers must have had true from IsGameLoaded. The date
    // below is set in this copy, not in the live state.
    GameInfoStateData data = _gameInfo->GetStateData();
    SaveLoad* saveLoad = _saveLoad.Get();
    Outcome outcome = Outcome::Skipped;
    if (saveLoad != nullptr && data.SystemInfo.Guid == _gameGuid) {
        if (_dateClock != nullptr) {
            data.SystemInfo.DateSaved = _dateClock->UtcNow().ToFileTimeUtc();
        }
        try {
            saveLoad->Save(data, _isCloudSavingRequired);
        } catch (const std::exception& error) {
            WriteFailed(error.what());
            return Outcome::Failed;
        }
        WriteWorked();
        outcome = Outcome::Saved;
    }
    // Has to be tested before the flags are cleared. A skipped save gets here too, so its request
    // is dropped and not retried.
    if (_isCloudSavingRequired) {
        _currentInterval = 0.0f;
    }
    _isSavingRequired = false;
    _isCloudSavingRequired = false;
    return outcome;
}

void SavingGame::WriteFailed(const char* reason) {
    // Whatever asked for this save, it is still owed.
    _isSavingRequired = true;
    _failureReason = reason;
    ++_failedTries;
    if (_isQuitting) {
        // The last word: no try follows.
        Engine::Log::Error(std::string("[SavingGame] The game could not be saved on quitting: ") + reason);
    } else if (!IsFailing()) {
        Engine::Log::Error(std::string("[SavingGame] The game could not be saved: ") + reason +
                           "; trying again in 1 s, then less and less often, up to once a minute");
    }
    // IsFailing reads _retryDelay, so the log test above must come before this line. Successive
    // failures wait 1, 2, 4, 8, 16, 32 and then 60 s, since 64 is capped. The cloud flag is
    // untouched, so the retry still carries it.
    _retryDelay = IsFailing() ? std::min(_retryDelay * 2.0, LongestRetryDelay) : FirstRetryDelay;
    _nextTryTime = Engine::Time::RealtimeSinceStartup() + _retryDelay;
}

void SavingGame::WriteWorked() {
    if (!IsFailing()) {
        return;
    }
    // Logged before the reset, while _failedTries still holds the count.
    Engine::Log::Warning("[SavingGame] Saving works again, after " + std::to_string(_failedTries) + " failed tries");
    _retryDelay = 0.0;
    _nextTryTime = 0.0;
    _failedTries = 0;
    _failureReason.clear();
}

// Pausing saves at once unless a save is waiting for the late frame: the next frame, when the
// application comes back, makes that one.
void SavingGame::ApplicationOnPauseChanged(bool paused) {
    if (!paused || _isSavingRequired) {
        return;
    }
    TakeSingletons();
    if (IsGameLoaded() && _saveLoad) {
        SaveData();
    }
}

// No frame follows a quit: whatever waits is written now, whatever the retry delay, and the
// outcome is kept for the program to report.
void SavingGame::ApplicationOnQuitting() {
    // Set before SaveData so that a failed write is logged as final, even if earlier failures were
    // already logged.
    _isQuitting = true;
    TakeSingletons();
    if (!IsGameLoaded() || !_saveLoad) {
        _quitResult = QuitSave::NothingToSave;
        return;
    }
    switch (SaveData()) {
    case Outcome::Saved:
        _quitResult = _saveLoad->LastSaveStoredData() ? QuitSave::Saved : QuitSave::BackupAhead;
        break;
    case Outcome::Skipped:
        _quitResult = QuitSave::NothingToSave;
        break;
    case Outcome::Failed:
        _quitResult = QuitSave::Failed;
        break;
    }
}

} // namespace Game::Core
