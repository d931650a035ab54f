#include "common/increments/DoubleLinearIncrement.h"

namespace Zelt::Common::Increments {

DoubleLinearIncrement::DoubleLinearIncrement(Upgrade::IUpgradable& upgradable, double baseValue, double increase,
                                             bool hasZeroLevel)
    : LevelFollowingIncrement(upgradable, baseValue, increase, hasZeroLevel) {
    Build();
}

void DoubleLinearIncrement::SetValues(double baseValue, double increaseValue, bool hasZeroLevel) {
    Rebuild(baseValue, increaseValue, hasZeroLevel);
}

double DoubleLinearIncrement::GetValueForCount(int count) const {
    if (count == 0) {
        return 0;
    }
    return _baseValue + _increase * WrapSub(count, 1);
}

double DoubleLinearIncrement::GetSumValueForNextCount(int count) const {
    if (count == 0) {
        return 0;
    }
    // value + (value + increase) + ... over count levels.
    return count * _value + _increase * count * WrapSub(count, 1) / 2;
}

double DoubleLinearIncrement::GetDifferentValueForNextCount(int count) const { return _increase * count; }

int DoubleLinearIncrement::GetCountIterationForValue(double value) const { return CountByStepping(_value, value); }

void DoubleLinearIncrement::BuildValue() { _value = _hasZeroLevel ? _baseValue : 0; }

void DoubleLinearIncrement::SetFirstLevelValue() { _value = _hasZeroLevel ? _baseValue + _increase : _baseValue; }

void DoubleLinearIncrement::ResetToBaseValue() { _value = _baseValue; }

void DoubleLinearIncrement::RestartFromBaseValue() { _value = _baseValue; }

void DoubleLinearIncrement::AdvanceValue(int levels) { _value += _increase * levels; }

} // namespace Zelt::Common::Increments
