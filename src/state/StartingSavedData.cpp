/*
 * Fills in the few fields of a new game's record that must differ from their defaults; each call
 * reads the clock and makes a GUID afresh.
 */
#include "state/StartingSavedData.h"

#include "engine/core/Clock.h"
#include "engine/core/Guid.h"

namespace Game::Core {

GameInfoStateData StartingSavedData::GetData() const {
    GameInfoStateData data;
    data.IsNew = true;
    data.SystemInfo.BundleVersionCode = 1;
    data.SystemInfo.IsNew = true;
    data.SystemInfo.Guid = Engine::Guid::NewGuid();
    data.SystemInfo.DateSaved = Engine::Clock::Current().UtcNow().ToFileTime();
    data.Settings.IsAutoLanguage = true;
    return data;
}

} // namespace Game::Core
