#pragma once

#include <cstdint>
#include <string>

#include "monetisation/PurchasesStateData.h"
#include "settings/GameSettingsData.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {

struct SystemInfoStateData {
    // Always written as 1; not read back.
    int BundleVersionCode = 0;
    // True only in starting data; decides between the main and the backup file.
    bool IsNew = false;
    // The identity of this game, made once with the starting data.
    std::string Guid;
    // Never set; written empty.
    std::string UserName;
    // When the record was produced, as a file time (100 ns since 1601-01-01 00:00 UTC).
    std::int64_t DateSaved = 0;
    // Whole seconds played over all runs.
    std::int64_t TotalPlayTime = 0;
    bool IsGameRated = false;
    int FPS = 0;
    // The last id handed out by the unique id generator.
    int LastUniqueId = 0;

    friend bool operator==(const SystemInfoStateData&, const SystemInfoStateData&) = default;
};

struct TutorialInfoStateData {
    bool IsTutorialCompleted = false;

    friend bool operator==(const TutorialInfoStateData&, const TutorialInfoStateData&) = default;
};

// Earned offline bonuses, without their base values.
struct OfflineEarningsStateData {
    float Multiplier = 0.0f;
    int TimeHours = 0;

    friend bool operator==(const OfflineEarningsStateData&, const OfflineEarningsStateData&) = default;
};

// The root of everything the game saves. Field order is the key order of saved files.
struct GameInfoStateData {
    // True only in the starting data; not read back.
    bool IsNew = false;
    SystemInfoStateData SystemInfo;
    GameSettingsData Settings;
    TutorialInfoStateData TutorialInfo;
    WorldStateData World;
    OfflineEarningsStateData OfflineEarnings;
    PurchasesStateData Purchases;

    friend bool operator==(const GameInfoStateData&, const GameInfoStateData&) = default;
};

} // namespace Game::Core
