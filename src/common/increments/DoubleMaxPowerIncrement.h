#pragma once

#include "common/increments/LevelFollowingIncrement.h"

namespace Zelt::Common::Increments {

// A power curve with a ceiling: the value is the smaller of the maximum and the uncapped running
// value, which keeps growing behind the cap and is what the sums and counts are taken from.
class DoubleMaxPowerIncrement final : public LevelFollowingIncrement<double> {
public:
    DoubleMaxPowerIncrement(Upgrade::IUpgradable& upgradable, double baseValue, double maxValue, double increase,
                            bool hasZeroLevel);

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

    double _maxValue;
    double _originalValue = 0;
};

} // namespace Zelt::Common::Increments
