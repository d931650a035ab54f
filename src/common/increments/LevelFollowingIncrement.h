#pragma once

#include <cmath>
#include <limits>

#include "common/increments/IIncrement.h"
#include "common/increments/IntWrapping.h"
#include "common/upgrade/IUpgradable.h"
#include "common/values/DoubleToInt.h"

namespace Zelt::Common::Increments {

// The part every increment shares: following the level in two steps.
//
// - The first-level step runs once, when the level first stands above 0. It puts the value on the
//   curve's first level silently and then unsubscribes itself.
// - The level step runs on every level event: a rise (or no change) advances the running value by
//   the difference, a fall to 0 goes back to the base and waits for the first level again (behind
//   the level step, so on the next rise the level step runs first), and a fall to a lower positive
//   level restarts the curve from the base.
//
// A subclass supplies the arithmetic through the hooks below and calls Build() at the end of its
// constructor. The level must outlive the increment.
template <typename T>
class LevelFollowingIncrement : public IIncrement<T> {
public:
    LevelFollowingIncrement(const LevelFollowingIncrement&) = delete;
    LevelFollowingIncrement& operator=(const LevelFollowingIncrement&) = delete;
    ~LevelFollowingIncrement() override { StopFollowing(); }

    Engine::EventSource<T>& ValueChanged() override { return _valueChanged; }
    T Value() const override { return _value; }
    int Level() const override { return _level; }

protected:
    LevelFollowingIncrement(Upgrade::IUpgradable& upgradable, T baseValue, T increase, bool hasZeroLevel)
        : _baseValue(baseValue), _increase(increase), _hasZeroLevel(hasZeroLevel), _upgradable(&upgradable) {}

    // Sets the starting value, then starts following the level and catches up with it at once.
    void Build() {
        BuildValue();
        if (_upgradable->Value() > 0) {
            SetFirstLevelValue();
            _level = 1;
        } else {
            WaitForFirstLevel();
        }
        _upgradable->ValueChanged().template Add<&LevelFollowingIncrement::UpgradableOnValueChanged>(this);
        UpgradableOnValueChanged(_upgradable->Value());
    }

    // Starts over with new curve parameters, as if newly built over the same level.
    void Rebuild(T baseValue, T increase, bool hasZeroLevel) {
        _level = 0;
        _baseValue = baseValue;
        _increase = increase;
        _hasZeroLevel = hasZeroLevel;
        StopFollowing();
        Build();
    }

    void RaiseValueChanged() { _valueChanged.Raise(_value); }

    // How many levels are left to buy, against a count a budget would buy.
    int LimitByLevelsLeft(int count) const {
        const int remaining = WrapSub(_upgradable->MaxValue().Value(), _upgradable->Value());
        if (remaining < count) {
            return remaining;
        }
        return count == 0 ? 1 : count;
    }

    // Buys levels one at a time: the first costs price, each next one increase more.
    template <typename TPrice>
    int CountByStepping(TPrice price, double budget) const {
        constexpr int MaxSteps = 10000;
        int count = 0;
        if (!(budget < static_cast<double>(price))) {
            for (int step = 0; step < MaxSteps; ++step) {
                budget -= static_cast<double>(price);
                ++count;
                price = Plus(price, _increase);
                if (static_cast<double>(price) > budget) {
                    break;
                }
            }
        }
        return LimitByLevelsLeft(count);
    }

    // Solves the geometric sum value × (increase^n − 1) / (increase − 1) ≤ budget for n.
    int CountByLogarithm(double value, double budget) const {
        const double increase = static_cast<double>(_increase);
        const double levels = LogBase((increase - 1) * budget / value + 1, increase);
        return LimitByLevelsLeft(Values::DoubleToInt(std::floor(levels)));
    }

    // The smaller of two numbers; a NaN on either side gives NaN.
    static double Smaller(double a, double b) {
        if (std::isnan(a) || std::isnan(b)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return b < a ? b : a;
    }
    static int Smaller(int a, int b) { return b < a ? b : a; }

    T _value{};
    T _baseValue;
    T _increase;
    bool _hasZeroLevel;

private:
    // Step one of building: the value before the level is looked at.
    virtual void BuildValue() = 0;
    // The value at the first level above 0 (written without an event).
    virtual void SetFirstLevelValue() = 0;
    // Back at level 0 after a fall.
    virtual void ResetToBaseValue() = 0;
    // The start of the curve when the level falls to a lower positive level.
    virtual void RestartFromBaseValue() = 0;
    // Moves the running value levels steps up the curve (levels ≥ 0 on every normal path).
    virtual void AdvanceValue(int levels) = 0;
    // Whether a level event that leaves the level unchanged still raises ValueChanged.
    virtual bool RaisesWhenUnchanged() const { return true; }

    static int Plus(int a, int b) { return WrapAdd(a, b); }
    static double Plus(double a, double b) { return a + b; }

    // The logarithm of x to base; base 1 has none.
    static double LogBase(double x, double base) {
        if (base == 1.0) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return std::log(x) / std::log(base);
    }

    void WaitForFirstLevel() {
        if (!_isWaitingForFirstLevel) {
            _isWaitingForFirstLevel = true;
            _upgradable->ValueChanged().template Add<&LevelFollowingIncrement::UpgradableOnFirstLevel>(this);
        }
    }

    void StopFollowing() {
        if (_isWaitingForFirstLevel) {
            _isWaitingForFirstLevel = false;
            _upgradable->ValueChanged().template Remove<&LevelFollowingIncrement::UpgradableOnFirstLevel>(this);
        }
        _upgradable->ValueChanged().template Remove<&LevelFollowingIncrement::UpgradableOnValueChanged>(this);
    }

    void UpgradableOnFirstLevel(int level) {
        if (level <= 0) {
            return;
        }
        _isWaitingForFirstLevel = false;
        _upgradable->ValueChanged().template Remove<&LevelFollowingIncrement::UpgradableOnFirstLevel>(this);
        SetFirstLevelValue();
        _level = 1;
    }

    void UpgradableOnValueChanged(int level) {
        int difference = WrapSub(level, _level);
        if (difference < 0) {
            if (level == 0) {
                _level = 0;
                ResetToBaseValue();
                RaiseValueChanged();
                WaitForFirstLevel();
                return;
            }
            RestartFromBaseValue();
            difference = WrapSub(level, 1);
        }
        AdvanceValue(difference);
        _level = level;
        if (difference != 0 || RaisesWhenUnchanged()) {
            RaiseValueChanged();
        }
    }

    Upgrade::IUpgradable* _upgradable;
    int _level = 0;
    bool _isWaitingForFirstLevel = false;
    Engine::Event<T> _valueChanged;
};

} // namespace Zelt::Common::Increments
