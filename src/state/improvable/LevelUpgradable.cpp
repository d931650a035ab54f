/*
 * Pairs a level with a price curve tied to it, so Upgrade moves the next price without a separate
 * update.
 */
#include "state/improvable/LevelUpgradable.h"

#include <algorithm>

namespace Game::Improvable {

LevelUpgradable::LevelUpgradable(const Core::LevelUpgradableData& data, int savedLevel)
    : LevelUpgradable(data, savedLevel, data.MaximumLevel) {}

// The price curve needs a built _level, which the order of the fields in the class gives it.
LevelUpgradable::LevelUpgradable(const Core::LevelUpgradableData& data, int savedLevel, int maximumLevel)
    : _level(std::max(savedLevel, data.StartLevel), maximumLevel),
      // The zero level makes the step from level L cost UpgradePrice × CoefPrice^L.
      _upgradePrice(_level, data.UpgradePrice, data.CoefPrice, true) {}

void LevelUpgradable::Upgrade() { _level.Upgrade(1); }

float LevelUpgradable::GetProgress() {
    const int maximum = _level.MaxValue().Value();
    if (maximum <= 0) {
        return 0.0f;
    }
    // Cast before dividing: level 3 of 4 gives 0.75, where whole numbers would give 0.
    return static_cast<float>(_level.Value()) / static_cast<float>(maximum);
}

} // namespace Game::Improvable
