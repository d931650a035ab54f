#pragma once

#include "common/increments/LevelFollowingIncrement.h"

namespace Zelt::Common::Increments {

// base × increase per level in 32-bit int arithmetic that wraps. Unlike the other increments it
// stays quiet when a level event leaves the level unchanged, and it has no sum or count queries.
class IntPowerIncrement final : public LevelFollowingIncrement<int> {
public:
    IntPowerIncrement(Upgrade::IUpgradable& upgradable, int baseValue, int increase, bool hasZeroLevel);

    int GetValueForCount(int count) const override;
    // Not supported: throws Engine::NotImplementedError.
    int GetSumValueForNextCount(int count) const override;
    int GetDifferentValueForNextCount(int count) const override;
    // Not supported: throws Engine::NotImplementedError.
    int GetCountIterationForValue(double value) const override;

private:
    void BuildValue() override;
    void SetFirstLevelValue() override;
    void ResetToBaseValue() override;
    void RestartFromBaseValue() override;
    void AdvanceValue(int levels) override;
    bool RaisesWhenUnchanged() const override { return false; }
};

} // namespace Zelt::Common::Increments
