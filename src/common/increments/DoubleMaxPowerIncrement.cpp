#include "common/increments/DoubleMaxPowerIncrement.h"

#include <cmath>

namespace Zelt::Common::Increments {

DoubleMaxPowerIncrement::DoubleMaxPowerIncrement(Upgrade::IUpgradable& upgradable, double baseValue, double maxValue,
                                                 double increase, bool hasZeroLevel)
    : LevelFollowingIncrement(upgradable, baseValue, increase, hasZeroLevel), _maxValue(maxValue) {
    Build();
}

double DoubleMaxPowerIncrement::GetValueForCount(int count) const {
    if (count == 0) {
        return 0;
    }
    return _baseValue * std::pow(_increase, WrapSub(count, 1));
}

double DoubleMaxPowerIncrement::GetSumValueForNextCount(int count) const {
    if (count == 0) {
        return 0;
    }
    if (count == 1) {
        return _value;
    }
    return _originalValue * (std::pow(_increase, count) - 1) / (_increase - 1);
}

double DoubleMaxPowerIncrement::GetDifferentValueForNextCount(int count) const {
    return GetValueForCount(count) - _originalValue;
}

int DoubleMaxPowerIncrement::GetCountIterationForValue(double value) const {
    return CountByLogarithm(_originalValue, value);
}

void DoubleMaxPowerIncrement::BuildValue() {
    _originalValue = _baseValue;
    _value = _baseValue;
    RaiseValueChanged();
}

void DoubleMaxPowerIncrement::SetFirstLevelValue() {
    _originalValue = _hasZeroLevel ? _baseValue * _increase : _baseValue;
    _value = _originalValue;
}

void DoubleMaxPowerIncrement::ResetToBaseValue() {
    _originalValue = _baseValue;
    _value = Smaller(_baseValue, _maxValue);
}

void DoubleMaxPowerIncrement::RestartFromBaseValue() { _originalValue = _baseValue; }

void DoubleMaxPowerIncrement::AdvanceValue(int levels) {
    _originalValue *= std::pow(_increase, levels);
    _value = Smaller(_maxValue, _originalValue);
}

} // namespace Zelt::Common::Increments
