#pragma once

#include "common/increments/LevelFollowingIncrement.h"

namespace Zelt::Common::Increments {

// base + increase per level in 32-bit int arithmetic that wraps (a prestige value). Without a zero
// level the curve starts at level 1 and level 0 reads 0; with one, level 0 reads the base.
class IntLinearIncrement final : public LevelFollowingIncrement<int> {
public:
    IntLinearIncrement(Upgrade::IUpgradable& upgradable, int baseValue, int increase, bool hasZeroLevel);

    int GetValueForCount(int count) const override;
    int GetSumValueForNextCount(int count) const override;
    int GetDifferentValueForNextCount(int count) const override;
    int GetCountIterationForValue(double value) const override;

private:
    void BuildValue() override;
    void SetFirstLevelValue() override;
    void ResetToBaseValue() override;
    void RestartFromBaseValue() override;
    void AdvanceValue(int levels) override;
};

} // namespace Zelt::Common::Increments
