/*
 * Keeps a running value that is multiplied by the increase for each level gained. The base class
 * calls the hooks on level events, and AdvanceValue does the multiplying through WrapPow.
 */
#include "common/increments/IntPowerIncrement.h"

#include "engine/core/Errors.h"

namespace Zelt::Common::Increments {

IntPowerIncrement::IntPowerIncrement(Upgrade::IUpgradable& upgradable, int baseValue, int increase, bool hasZeroLevel)
    : LevelFollowingIncrement(upgradable, baseValue, increase, hasZeroLevel) {
    Build();
}

int IntPowerIncrement::GetValueForCount(int count) const {
    if (count == 0) {
        return 0;
    }
    return WrapMul(_baseValue, WrapPow(_increase, WrapSub(count, 1)));
}

int IntPowerIncrement::GetSumValueForNextCount(int) const { throw Engine::NotImplementedError(); }

int IntPowerIncrement::GetDifferentValueForNextCount(int count) const {
    // Measured from the running value: with base 3, increase 2 and _value 6, a count of 4 gives 24
    // - 6 = 18.
    return WrapSub(GetValueForCount(count), _value);
}

int IntPowerIncrement::GetCountIterationForValue(double) const { throw Engine::NotImplementedError(); }

void IntPowerIncrement::BuildValue() {
    _value = _baseValue;
    RaiseValueChanged();
}

void IntPowerIncrement::SetFirstLevelValue() { _value = _hasZeroLevel ? WrapMul(_baseValue, _increase) : _baseValue; }

void IntPowerIncrement::ResetToBaseValue() { _value = _baseValue; }

void IntPowerIncrement::RestartFromBaseValue() { _value = _baseValue; }

// Zero levels multiply by 1 and leave the value as it is.
void IntPowerIncrement::AdvanceValue(int levels) { _value = WrapMul(_value, WrapPow(_increase, levels)); }

} // namespace Zelt::Common::Increments
