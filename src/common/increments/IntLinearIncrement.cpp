#include "common/increments/IntLinearIncrement.h"

namespace Zelt::Common::Increments {

IntLinearIncrement::IntLinearIncrement(Upgrade::IUpgradable& upgradable, int baseValue, int increase, bool hasZeroLevel)
    : LevelFollowingIncrement(upgradable, baseValue, increase, hasZeroLevel) {
    Build();
}

int IntLinearIncrement::GetValueForCount(int count) const {
    if (count == 0) {
        return 0;
    }
    return WrapAdd(_baseValue, WrapMul(_increase, WrapSub(count, 1)));
}

int IntLinearIncrement::GetSumValueForNextCount(int count) const {
    if (count == 0) {
        return 0;
    }
    return WrapAdd(WrapMul(count, _value), WrapMul(WrapMul(_increase, count), WrapSub(count, 1)) / 2);
}

int IntLinearIncrement::GetDifferentValueForNextCount(int count) const { return WrapMul(_increase, count); }

int IntLinearIncrement::GetCountIterationForValue(double value) const { return CountByStepping(_value, value); }

void IntLinearIncrement::BuildValue() { _value = _hasZeroLevel ? _baseValue : 0; }

void IntLinearIncrement::SetFirstLevelValue() { _value = _hasZeroLevel ? WrapAdd(_baseValue, _increase) : _baseValue; }

void IntLinearIncrement::ResetToBaseValue() { _value = _baseValue; }

void IntLinearIncrement::RestartFromBaseValue() { _value = _baseValue; }

void IntLinearIncrement::AdvanceValue(int levels) { _value = WrapAdd(_value, WrapMul(_increase, levels)); }

} // namespace Zelt::Common::Increments
