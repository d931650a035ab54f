#include "state/saving/SaveFileChoice.h"

namespace Game::Core {

std::string_view ToString(LoadBranch branch) {
    switch (branch) {
    case LoadBranch::BackupIsNew:
        return "BackupIsNew";
    case LoadBranch::MainIsNew:
        return "MainIsNew";
    case LoadBranch::SameGameMainNotOlder:
        return "SameGameMainNotOlder";
    case LoadBranch::SameGameBackupNewer:
        return "SameGameBackupNewer";
    case LoadBranch::DifferentGames:
        return "DifferentGames";
    }
    return "Unknown";
}

std::string_view ToString(SaveBranch branch) {
    switch (branch) {
    case SaveBranch::StoreData:
        return "StoreData";
    case SaveBranch::RestoreMainFromBackup:
        return "RestoreMainFromBackup";
    }
    return "Unknown";
}

LoadDecision SaveFileChoice::ForLoad(const GameInfoStateData& main, const GameInfoStateData& backup) {
    if (backup.SystemInfo.IsNew) {
        return {LoadBranch::BackupIsNew, false, true};
    }
    if (main.SystemInfo.IsNew) {
        return {LoadBranch::MainIsNew, true, false};
    }
    // std::string's == compares the bytes: an ordinal comparison.
    if (main.SystemInfo.Guid == backup.SystemInfo.Guid) {
        if (main.SystemInfo.DateSaved >= backup.SystemInfo.DateSaved) {
            return {LoadBranch::SameGameMainNotOlder, false, true};
        }
        return {LoadBranch::SameGameBackupNewer, true, false};
    }
    return {LoadBranch::DifferentGames, false, false};
}

SaveBranch SaveFileChoice::ForSave(const GameInfoStateData& data, const GameInfoStateData& backup) {
    if (backup.SystemInfo.IsNew) {
        return SaveBranch::StoreData;
    }
    if (data.SystemInfo.IsNew) {
        return SaveBranch::RestoreMainFromBackup;
    }
    // Only the same game's later save can make a save obsolete. Another game's backup, however
    // late its date, must not be copied over the game being played: the player's game would be
    // in neither file afterwards.
    if (data.SystemInfo.Guid != backup.SystemInfo.Guid || data.SystemInfo.DateSaved >= backup.SystemInfo.DateSaved) {
        return SaveBranch::StoreData;
    }
    return SaveBranch::RestoreMainFromBackup;
}

} // namespace Game::Core
