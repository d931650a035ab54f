#pragma once

#include <cstdint>
#include <string>

#include "core/UniqueIdGenerator.h"
#include "state/TotalPlayTime.h"
#include "state/data/GameInfoStateData.h"

namespace Game::Core {

// Who this game is, when it was saved and how long it has been played; also restores the
// process-wide id counter from the save.
class SystemInfo {
public:
    // Written into every record; never read back.
    static constexpr int BundleVersionCode = 1;

    // A negative play time or last id loads as 0 with a warning.
    explicit SystemInfo(const SystemInfoStateData& data);
    SystemInfo(const SystemInfo&) = delete;
    SystemInfo& operator=(const SystemInfo&) = delete;

    std::string Guid;
    std::int64_t DateSaved;
    bool IsGameRated;
    int FPS;

    // The stored total in seconds, without counting the time since the last reading.
    std::int64_t TotalPlayTime() const { return _totalPlayTime.Time; }
    void OnGameRated() { IsGameRated = true; }

    // A fresh record, saved now: counts the play time up to now.
    SystemInfoStateData GetStateData();

private:
    Zelt::Common::UniqueIdGenerator _uniqueIdGenerator;
    Core::TotalPlayTime _totalPlayTime;
};

} // namespace Game::Core
