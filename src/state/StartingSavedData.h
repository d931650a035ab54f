#pragma once

#include "state/data/GameInfoStateData.h"

namespace Game::Core {

// The record a new game starts from, used whenever no usable save exists.
class StartingSavedData {
public:
    // Everything zero, false or empty, except: both IsNew flags true, BundleVersionCode 1, a new
    // GUID (a different one on every call), DateSaved = now (a file time from the current clock)
    // and Settings.IsAutoLanguage true. What is open at the start comes from the configuration,
    // not from this record.
    GameInfoStateData GetData() const;
};

} // namespace Game::Core
