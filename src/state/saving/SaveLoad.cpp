/*
 * Connects the scene's GameInfo to the storage of the save files, which is created on first use
 * and then kept.
 */
#include "state/saving/SaveLoad.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Errors.h"
#include "state/GameInfo.h"

namespace Game::Core {

SaveLoad::SaveLoad() = default;

SaveLoad::~SaveLoad() = default;

void SaveLoad::OnAwake() { Storage(); }

LocalFileStorage& SaveLoad::Storage() {
    if (!_localFileStorage) {
        _localFileStorage = std::make_unique<LocalFileStorage>(Engine::DataFolder::Path());
    }
    return *_localFileStorage;
}

void SaveLoad::LoadData() {
    _gameInfo = GameInfo::Instance();
    if (!_gameInfo) {
        throw Engine::InvalidOperationError("There is no GameInfo to load the saved game into");
    }
    _gameInfo->Init(Storage().Load());
}

void SaveLoad::Save(const GameInfoStateData& data, bool isCloudSavingRequired) {
    // The flag is set only once the storage returns; if it throws, the flag keeps its earlier
    // value and OnSaved is not reached.
    _lastSaveStoredData = Storage().Save(data) == SaveBranch::StoreData;
    OnSaved(isCloudSavingRequired);
}

} // namespace Game::Core
