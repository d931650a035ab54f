#pragma once

namespace Game::Core {

// How something upgradable climbs: its level range and the price curve of the next level,
// UpgradePrice × CoefPrice^level.
struct LevelUpgradableData {
    // Not used by the state model. [Limit: >= 0]
    double OpenPrice = 0.0;
    // The price curve's base. [Limit: >= 0]
    double UpgradePrice = 0.0;
    // The price curve's factor per level. [Limit: > 1]
    double CoefPrice = 1.0;
    // The lowest level a state starts at, whatever was saved. [Limit: >= 0]
    int StartLevel = 0;
    // [Limit: >= StartLevel, >= 1]
    int MaximumLevel = 0;

    friend bool operator==(const LevelUpgradableData&, const LevelUpgradableData&) = default;
};

} // namespace Game::Core
