/*
 * Follows the level along a straight line and cuts the result off at a maximum. The base class
 * drives it: Build sets the start, then level events move _originalValue through AdvanceValue,
 * which derives _value from it again.
 */
#include "common/increments/IntMaxLinearIncrement.h"

namespace Zelt::Common::Increments {

IntMaxLinearIncrement::IntMaxLinearIncrement(Upgrade::IUpgradable& upgradable, int baseValue, int maxValue,
                                             int increase, bool hasZeroLevel)
    : LevelFollowingIncrement(upgradable, baseValue, increase, hasZeroLevel), _maxValue(maxValue) {
    // Runs last, because the hooks it calls read _maxValue.
    Build();
}

int IntMaxLinearIncrement::GetValueForCount(int count) const {
    if (count == 0) {
        return 0;
    }
    return WrapAdd(_baseValue, WrapMul(_increase, WrapSub(count, 1)));
}

int IntMaxLinearIncrement::GetSumValueForNextCount(int count) const {
    if (count == 0) {
        return 0;
    }
    if (count == 1) {
        return _value;
    }
    // Arithmetic series from the uncapped value: at 10 with increase 5, three levels give 30 + 15
    // = 45, which is 10 + 15 + 20.
    return WrapAdd(WrapMul(count, _originalValue), WrapMul(WrapMul(_increase, count), WrapSub(count, 1)) / 2);
}

int IntMaxLinearIncrement::GetDifferentValueForNextCount(int count) const { return WrapMul(_increase, count); }

int IntMaxLinearIncrement::GetCountIterationForValue(double value) const {
    return CountByStepping(_originalValue, value);
}

void IntMaxLinearIncrement::BuildValue() {
    _originalValue = _baseValue;
    _value = _baseValue;
    RaiseValueChanged();
}

void IntMaxLinearIncrement::SetFirstLevelValue() {
    _originalValue = _hasZeroLevel ? WrapAdd(_baseValue, _increase) : _baseValue;
    _value = _originalValue;
}

void IntMaxLinearIncrement::ResetToBaseValue() {
    _originalValue = _baseValue;
    _value = Smaller(_baseValue, _maxValue);
}

// _value may stay stale here, since the base class calls AdvanceValue right after and that sets
// it.
void IntMaxLinearIncrement::RestartFromBaseValue() { _originalValue = _baseValue; }

void IntMaxLinearIncrement::AdvanceValue(int levels) {
    _originalValue = WrapAdd(_originalValue, WrapMul(_increase, levels));
    _value = Smaller(_maxValue, _originalValue);
}

} // namespace Zelt::Common::Increments
