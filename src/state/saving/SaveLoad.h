#pragma once

#include <memory>

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "state/data/GameInfoStateData.h"
#include "state/saving/LocalFileStorage.h"

namespace Game::Core {

class GameInfo;

// The game's way to its save files: loads the saved game into GameInfo at start and writes
// records handed to it by the save scheduler.
//
// The storage is made when the component wakes, over the data folder Engine::DataFolder names
// then; set the folder (command line, tests) before the component is created.
class SaveLoad : public Zelt::Common::SingletonBehaviour<SaveLoad> {
public:
    SaveLoad();
    ~SaveLoad() override;
    SaveLoad(const SaveLoad&) = delete;
    SaveLoad& operator=(const SaveLoad&) = delete;

    // Raised after every save, with the cloud flag the save was asked with.
    Engine::EventSource<bool>& Saved() { return _saved; }

    // Reads the save files, chooses one and hands its record to the scene's GameInfo. Synchronous:
    // GameInfo::Loaded has been raised when it returns. Throws InvalidOperationError without a
    // GameInfo, and lets a DesignDataError from GameInfo::Init through.
    virtual void LoadData();
    // Writes the record to the main and the backup file, then raises Saved. A failing write
    // throws (std::filesystem::filesystem_error) and raises nothing.
    virtual void Save(const GameInfoStateData& data, bool isCloudSavingRequired);
    // Whether the last save stored its record. It did not when the backup holds a later save of
    // the same game than the device's clock shows: the backup went back into the main file.
    bool LastSaveStoredData() const { return _lastSaveStoredData; }

    // The storage over the data folder (made at once when asked before the component woke).
    LocalFileStorage& Storage();

protected:
    void OnAwake() override;
    // Raises Saved alone.
    void OnSaved(bool isCloudSavingRequired) { _saved.Raise(isCloudSavingRequired); }

    Engine::WeakRef<GameInfo> _gameInfo;

private:
    std::unique_ptr<LocalFileStorage> _localFileStorage;
    bool _lastSaveStoredData = true;
    Engine::Event<bool> _saved;
};

} // namespace Game::Core
