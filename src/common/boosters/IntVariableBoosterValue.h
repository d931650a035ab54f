/*
 * Caches the product of two int sources and offers it as a value that others can listen to. Both
 * source events lead to one recalculation, which reads the two sources afresh, stores the product
 * and then raises it. The active flag is kept apart from this path: switching it neither changes
 * the product nor raises ValueChanged.
 */
#pragma once

#include <type_traits>

#include "common/boosters/IBoosterT.h"
#include "common/increments/IntWrapping.h"

namespace Zelt::Boosters {

// An int base value multiplied by an int booster value, in 32-bit arithmetic that wraps, kept
// current as either changes. Active from the start. Both sources must outlive it.
template <typename T, typename TU>
class IntVariableBoosterValue : public IBoosterT<int> {
    static_assert(std::is_base_of_v<Zelt::Common::Values::IValue<int>, T>, "T must be an IValue<int>");
    static_assert(std::is_base_of_v<Zelt::Common::Values::IValue<int>, TU>, "TU must be an IValue<int>");

public:
    IntVariableBoosterValue(T& baseValue, TU& boosterGroup) : _baseValue(&baseValue), _boosterGroup(&boosterGroup) {
        // The template keyword is required because the type of the event depends on T; without it
        // the < would be parsed as a comparison.
        _baseValue->ValueChanged().template Add<&IntVariableBoosterValue::BaseValueOnValueChanged>(this);
        _boosterGroup->ValueChanged().template Add<&IntVariableBoosterValue::BoosterGroupOnValueChanged>(this);
        // Fills in the first product, replacing the initial 0; nobody can be subscribed to this
        // object's own event yet.
        Recalculate();
    }

    ~IntVariableBoosterValue() override {
        _baseValue->ValueChanged().template Remove<&IntVariableBoosterValue::BaseValueOnValueChanged>(this);
        _boosterGroup->ValueChanged().template Remove<&IntVariableBoosterValue::BoosterGroupOnValueChanged>(this);
    }

    IntVariableBoosterValue(const IntVariableBoosterValue&) = delete;
    IntVariableBoosterValue& operator=(const IntVariableBoosterValue&) = delete;

    Engine::EventSource<int>& ValueChanged() override { return _valueChanged; }
    Engine::EventSource<bool>& ActiveChanged() override { return _activeChanged; }
    int Value() const override { return _value; }
    bool IsActive() const override { return _isActive; }

    // Raises ActiveChanged only on a real change.
    void SetActive(bool isActive) override {
        if (isActive != _isActive) {
            _isActive = isActive;
            _activeChanged.Raise(isActive);
        }
    }

    T& BaseValue() const { return *_baseValue; }
    TU& BoosterGroup() const { return *_boosterGroup; }

private:
    void BaseValueOnValueChanged(int) { Recalculate(); }
    void BoosterGroupOnValueChanged(int) { Recalculate(); }

    void Recalculate() {
        // For example, 6 and 3 give 18, while 65536 and 65536 give 0, as the product is a multiple
        // of 2^32.
        _value = Zelt::Common::Increments::WrapMul(_baseValue->Value(), _boosterGroup->Value());
        // Raised even when the product stays the same, as when the base is 0 and the booster goes
        // from 2 to 3.
        _valueChanged.Raise(_value);
    }

    int _value = 0;
    bool _isActive = true;
    T* _baseValue;
    TU* _boosterGroup;
    Engine::Event<int> _valueChanged;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::Boosters
