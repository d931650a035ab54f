/*
 * Publishes base times booster as a value in its own right, so that it can feed other boosters or
 * values. A change in either source runs the same recalculation, which stores the product before
 * announcing it. Subscriptions last from construction to destruction, which is why both sources
 * have to be alive at each end.
 */
#pragma once

#include <type_traits>

#include "common/boosters/IBooster.h"

namespace Zelt::Boosters {

// A base value multiplied by the value of a booster group, kept current as either
// changes. Active from the start. Both sources must outlive it.
template <typename T, typename TU>
class VariableBoosterValue : public IBooster {
    // Checked here so that a wrong source type stops the build with a clear message.
    static_assert(std::is_base_of_v<Zelt::Common::Values::IValue<double>, T>, "T must be an IValue<double>");
    static_assert(std::is_base_of_v<Zelt::Common::Values::IValue<double>, TU>, "TU must be an IValue<double>");

public:
    VariableBoosterValue(T& baseValue, TU& boosterGroup) : _baseValue(&baseValue), _boosterGroup(&boosterGroup) {
        _baseValue->ValueChanged().template Add<&VariableBoosterValue::BaseValueOnValueChanged>(this);
        _boosterGroup->ValueChanged().template Add<&VariableBoosterValue::BoosterGroupOnValueChanged>(this);
        Recalculate();
    }

    ~VariableBoosterValue() override {
        _baseValue->ValueChanged().template Remove<&VariableBoosterValue::BaseValueOnValueChanged>(this);
        _boosterGroup->ValueChanged().template Remove<&VariableBoosterValue::BoosterGroupOnValueChanged>(this);
    }

    VariableBoosterValue(const VariableBoosterValue&) = delete;
    VariableBoosterValue& operator=(const VariableBoosterValue&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<bool>& ActiveChanged() override { return _activeChanged; }
    double Value() const override { return _value; }
    bool IsActive() const override { return _isActive; }

    // Raises ActiveChanged only on a real change.
    void SetActive(bool isActive) override {
        // The flag is only reported to users; Value returns the full product while inactive too.
        if (isActive != _isActive) {
            _isActive = isActive;
            _activeChanged.Raise(isActive);
        }
    }

    T& BaseValue() const { return *_baseValue; }
    TU& BoosterGroup() const { return *_boosterGroup; }

private:
    // The argument is dropped because one factor is not enough: the product needs the current
    // value of both sources.
    void BaseValueOnValueChanged(double) { Recalculate(); }
    void BoosterGroupOnValueChanged(double) { Recalculate(); }

    void Recalculate() {
        // A base of 10 and a booster of 1.5 give 15. Only the booster's value is read, not its
        // active flag, so switching a group off leaves this product as it was.
        _value = _baseValue->Value() * _boosterGroup->Value();
        _valueChanged.Raise(_value);
    }

    double _value = 0;
    bool _isActive = true;
    T* _baseValue;
    TU* _boosterGroup;
    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters
