/*
 * Checks that a saved level is kept between the start and the maximum level, and that price and
 * progress follow the level until the maximum stops both.
 */
#include <gtest/gtest.h>
#include <vector>

#include "state/improvable/LevelUpgradable.h"

namespace {

using Game::Core::LevelUpgradableData;
using Game::Improvable::LevelUpgradable;

TEST(LevelUpgradable, StartsWithinItsRange) {
    struct Case {
        const char* name;
        int startLevel;
        int maximumLevel;
        int savedLevel;
        int expectLevel;
    };
    const Case cases[] = {
        {"the saved level", 0, 10, 4, 4},
        {"raised to the start level", 3, 10, 1, 3},
        {"nothing saved", 0, 10, 0, 0},
        {"capped at the maximum", 0, 10, 15, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a start level of 3 a saved 1 becomes 3, and with a maximum of 10 a saved 15 becomes
        // 10.
        LevelUpgradable upgradable(LevelUpgradableData{0.0, 100.0, 1.5, c.startLevel, c.maximumLevel}, c.savedLevel);
        EXPECT_EQ(upgradable.Level().Value(), c.expectLevel);
        EXPECT_EQ(upgradable.Level().MaxValue().Value(), c.maximumLevel);
    }
}

TEST(LevelUpgradable, TheNextLevelCostsThePriceTimesTheFactorToTheLevel) {
    LevelUpgradable upgradable(LevelUpgradableData{0.0, 100.0, 1.5, 0, 3}, 0);
    std::vector<double> prices{upgradable.UpgradePrice().Value()};
    std::vector<float> progress{upgradable.GetProgress()};
    // Four upgrades against a maximum of 3: the last must change neither price nor progress. The
    // price is 100 * 1.5^level, so level 2 gives 225.
    for (int i = 0; i < 4; ++i) {
        upgradable.Upgrade();
        prices.push_back(upgradable.UpgradePrice().Value());
        progress.push_back(upgradable.GetProgress());
    }
    EXPECT_EQ(prices, (std::vector<double>{100.0, 150.0, 225.0, 337.5, 337.5})) << "no level past the maximum";
    EXPECT_EQ(upgradable.Level().Value(), 3);
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f, 1.0f}));
    EXPECT_DOUBLE_EQ(upgradable.UpgradePrice().GetSumValueForNextCount(1), 337.5) << "what an upgrade button charges";
}

TEST(LevelUpgradable, TheMaximumCanBeGivenInsteadOfTakenFromTheData) {
    LevelUpgradable upgradable(LevelUpgradableData{0.0, 10.0, 2.0, 1, 5}, 7, 20);
    EXPECT_EQ(upgradable.Level().Value(), 7);
    EXPECT_EQ(upgradable.Level().MaxValue().Value(), 20);
    // 7 / 20 = 0.35: progress counts from 0, not from the start level of 1, and uses the given
    // maximum instead of the 5 in the data.
    EXPECT_FLOAT_EQ(upgradable.GetProgress(), 0.35f);
    EXPECT_DOUBLE_EQ(upgradable.UpgradePrice().Value(), 1280.0) << "10 × 2^7";

    // The given 0 also replaces the data's 5, which would show 2 / 5 = 0.4, and it must not be
    // used as a divisor.
    LevelUpgradable noMaximum(LevelUpgradableData{0.0, 10.0, 2.0, 0, 5}, 2, 0);
    EXPECT_EQ(noMaximum.GetProgress(), 0.0f) << "a maximum of 0 has no progress to show";
}

} // namespace
