/*
 * Loads the game's identity and play time, and writes them back as a new record. Saving does not
 * touch DateSaved here: it keeps the loaded time, and the current time goes into the record alone.
 */
#include "state/SystemInfo.h"

#include <climits>

#include "core/SavedValueRepair.h"
#include "engine/core/Clock.h"

namespace Game::Core {

SystemInfo::SystemInfo(const SystemInfoStateData& data)
    : Guid(data.Guid), DateSaved(data.DateSaved), IsGameRated(data.IsGameRated), FPS(data.FPS),
      _uniqueIdGenerator(SavedValueRepair::Within(data.LastUniqueId, 0, INT_MAX, "SystemInfo.LastUniqueId")),
      _totalPlayTime(SavedValueRepair::AtLeast(data.TotalPlayTime, 0, "SystemInfo.TotalPlayTime")) {}

SystemInfoStateData SystemInfo::GetStateData() {
    SystemInfoStateData data;
    data.BundleVersionCode = BundleVersionCode;
    data.IsNew = false;
    data.Guid = Guid;
    data.UserName = "";
    data.DateSaved = Engine::Clock::Current().UtcNow().ToFileTimeUtc();
    // This reading also moves the stored total forward, so GetStateData cannot be const.
    data.TotalPlayTime = _totalPlayTime.GetTime();
    data.IsGameRated = IsGameRated;
    data.FPS = FPS;
    data.LastUniqueId = Zelt::Common::UniqueIdGenerator::LastUniqueId();
    return data;
}

} // namespace Game::Core
