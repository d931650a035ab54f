#pragma once

#include "common/increments/DoublePowerIncrement.h"
#include "common/upgrade/Level.h"
#include "state/configs/LevelUpgradableData.h"

namespace Game::Improvable {

// A level with the price of its next step: UpgradePrice × CoefPrice^level. The level starts at
// the larger of the saved level and the data's StartLevel and never passes the maximum.
class LevelUpgradable {
public:
    LevelUpgradable(const Core::LevelUpgradableData& data, int savedLevel);
    // As above, with the maximum given here instead of taken from the data.
    LevelUpgradable(const Core::LevelUpgradableData& data, int savedLevel, int maximumLevel);
    // The price curve follows the level it holds: neither may move.
    LevelUpgradable(const LevelUpgradable&) = delete;
    LevelUpgradable& operator=(const LevelUpgradable&) = delete;

    Zelt::Common::Upgrade::Level& Level() { return _level; }
    const Zelt::Common::Upgrade::Level& Level() const { return _level; }
    Zelt::Common::Increments::DoublePowerIncrement& UpgradePrice() { return _upgradePrice; }
    const Zelt::Common::Increments::DoublePowerIncrement& UpgradePrice() const { return _upgradePrice; }

    // One level up (nothing past the maximum).
    void Upgrade();
    // Level ÷ maximum level; a maximum of 0 or below reads 0.
    float GetProgress();

private:
    Zelt::Common::Upgrade::Level _level;
    Zelt::Common::Increments::DoublePowerIncrement _upgradePrice;
};

} // namespace Game::Improvable
