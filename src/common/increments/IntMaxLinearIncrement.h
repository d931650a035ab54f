#pragma once

#include "common/increments/LevelFollowingIncrement.h"

namespace Zelt::Common::Increments {

// A linear curve in wrapping 32-bit int arithmetic with a ceiling: the value is the smaller of the
// maximum and the uncapped running value, which keeps growing behind the cap and is what the sums
// and counts are taken from.
class IntMaxLinearIncrement final : public LevelFollowingIncrement<int> {
public:
    IntMaxLinearIncrement(Upgrade::IUpgradable& upgradable, int baseValue, int maxValue, int increase,
                          bool hasZeroLevel);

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

    int _maxValue;
    int _originalValue = 0;
};

} // namespace Zelt::Common::Increments
