#pragma once

#include "common/increments/LevelFollowingIncrement.h"

namespace Zelt::Common::Increments {

// base + increase per level (a sell price). Without a zero level the curve starts at level 1 and
// level 0 reads 0; with one, level 0 reads the base.
class DoubleLinearIncrement final : public LevelFollowingIncrement<double> {
public:
    DoubleLinearIncrement(Upgrade::IUpgradable& upgradable, double baseValue, double increase, bool hasZeroLevel);

    // New curve parameters over the same level; raises ValueChanged with the new value.
    void SetValues(double baseValue, double increaseValue, bool hasZeroLevel);

    double GetValueForCount(int count) const override;
    double GetSumValueForNextCount(int count) const override;
    double GetDifferentValueForNextCount(int count) const override;
    int GetCountIterationForValue(double value) const override;

private:
    void BuildValue() override;
    void SetFirstLevelValue() override;
    void ResetToBaseValue() override;
    void RestartFromBaseValue() override;
    void AdvanceValue(int levels) override;
};

} // namespace Zelt::Common::Increments
