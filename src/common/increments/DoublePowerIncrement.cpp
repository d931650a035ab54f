#include "common/increments/DoublePowerIncrement.h"

#include <cmath>

namespace Zelt::Common::Increments {

DoublePowerIncrement::DoublePowerIncrement(Upgrade::IUpgradable& upgradable, double baseValue, double increase,
                                           bool hasZeroLevel)
    : LevelFollowingIncrement(upgradable, baseValue, increase, hasZeroLevel) {
    Build();
}

double DoublePowerIncrement::GetValueForCount(int count) const {
    if (count == 0) {
        return 0;
    }
    return _baseValue * std::pow(_increase, WrapSub(count, 1));
}

double DoublePowerIncrement::GetSumValueForNextCount(int count) const {
    if (count == 0) {
        return 0;
    }
    return _value * (std::pow(_increase, count) - 1) / (_increase - 1);
}

double DoublePowerIncrement::GetDifferentValueForNextCount(int count) const { return GetValueForCount(count) - _value; }

int DoublePowerIncrement::GetCountIterationForValue(double value) const { return CountByLogarithm(_value, value); }

void DoublePowerIncrement::BuildValue() {
    _value = _baseValue;
    RaiseValueChanged();
}

void DoublePowerIncrement::SetFirstLevelValue() { _value = _hasZeroLevel ? _baseValue * _increase : _baseValue; }

void DoublePowerIncrement::ResetToBaseValue() { _value = _baseValue; }

void DoublePowerIncrement::RestartFromBaseValue() { _value = _baseValue; }

void DoublePowerIncrement::AdvanceValue(int levels) { _value *= std::pow(_increase, levels); }

} // namespace Zelt::Common::Increments
