/*
 * Brings the saved bonuses into range before they are stored.
 */
#include "state/OfflineEarnings.h"

#include <cfloat>
#include <climits>

#include "core/SavedValueRepair.h"

namespace Game::Core {

// The multiplier is limited to FLT_MAX as a double, so the cast back to float cannot overflow.
OfflineEarnings::OfflineEarnings(const OfflineEarningsStateData& data)
    : _bonusMultiplier(static_cast<float>(
          SavedValueRepair::Within(static_cast<double>(data.Multiplier), 0.0, FLT_MAX, "OfflineEarnings.Multiplier"))),
      _bonusTimeHours(SavedValueRepair::Within(data.TimeHours, 0, INT_MAX, "OfflineEarnings.TimeHours")) {}

} // namespace Game::Core
