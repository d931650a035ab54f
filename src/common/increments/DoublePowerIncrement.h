#pragma once

#include "common/increments/LevelFollowingIncrement.h"

namespace Zelt::Common::Increments {

// base × increase per level (an upgrade price). With a zero level, level 1 is already one
// increase above the base.
class DoublePowerIncrement final : public LevelFollowingIncrement<double> {
public:
    DoublePowerIncrement(Upgrade::IUpgradable& upgradable, double baseValue, double increase, bool hasZeroLevel);

    double GetValueForCount(int count) const override;
    // A geometric sum: an increase of exactly 1 gives a non-finite result.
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
