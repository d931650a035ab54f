#pragma once

#include <string_view>

#include "state/data/GameInfoStateData.h"

namespace Game::Core {

// Which way the choice between the main and the backup file went at load.
enum class LoadBranch {
    BackupIsNew,          // the backup holds no game: the main one is used and copied to the backup
    MainIsNew,            // the main file holds no game, the backup does: the backup is used
    SameGameMainNotOlder, // one game, main saved no earlier: the main one is used and copied to the backup
    SameGameBackupNewer,  // one game, the backup saved later (a main write failed): the backup is used
    DifferentGames,       // two games: the main one is used; the backup waits for the next save
};

// Which way a save went.
enum class SaveBranch {
    StoreData,             // the data is stored in the main file, then in the backup
    RestoreMainFromBackup, // the data is new, or older than the backup of its game: the backup goes back into main
};

std::string_view ToString(LoadBranch branch);
std::string_view ToString(SaveBranch branch);

struct LoadDecision {
    LoadBranch Branch = LoadBranch::BackupIsNew;
    // The game goes on with the backup's record (otherwise with the main one).
    bool UseBackup = false;
    // The main record is written to the backup file.
    bool RefreshBackup = false;
};

// The rules that pick between the two save files. Pure: the records come in already decoded, a
// record that is not a saved game being the starting data (SystemInfo.IsNew set).
class SaveFileChoice {
public:
    SaveFileChoice() = delete;

    // In order: a new backup loses to main; a new main loses to the backup; one game (GUIDs equal
    // byte for byte) goes with main unless the backup was saved strictly later; two games go
    // with main.
    static LoadDecision ForLoad(const GameInfoStateData& main, const GameInfoStateData& backup);

    // The data is stored when the backup is new, or when the data is a real game (not new) that is
    // another game than the backup's (GUIDs differ) or the same game saved no earlier. Otherwise
    // the backup is put back into main and the data is not stored: with a running game that
    // happens only while the device clock lies behind the backup's save time.
    static SaveBranch ForSave(const GameInfoStateData& data, const GameInfoStateData& backup);
};

} // namespace Game::Core
