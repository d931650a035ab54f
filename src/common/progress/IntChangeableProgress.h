#pragma once

#include <type_traits>
#include <utility>

#include "common/IFullable.h"
#include "common/currency/IntCurrency.h"
#include "common/values/IValue.h"

namespace Zelt::Common::Progress {

// A count held in a currency shared with the owner, towards a target that may itself change.
// Every change of either raises Changed(current, target); FullChanged follows when the full flag
// changes. Unless overflow is allowed, a count above the target is set back to it.
// The currency and the target must outlive the progress.
template <typename T>
class IntChangeableProgress : public IFullable {
    static_assert(std::is_base_of_v<Values::IValue<int>, T>, "The target must be an IValue<int>");

public:
    IntChangeableProgress(Currency::IntCurrency& current, T& target, bool isOverflow)
        : _current(&current), _target(&target), _isOverflow(isOverflow) {
        Check();
        _current->ValueChanged().template Add<&IntChangeableProgress::CurrentOnValueChanged>(this);
        _target->ValueChanged().template Add<&IntChangeableProgress::TargetOnValueChanged>(this);
    }

    ~IntChangeableProgress() override {
        _current->ValueChanged().template Remove<&IntChangeableProgress::CurrentOnValueChanged>(this);
        _target->ValueChanged().template Remove<&IntChangeableProgress::TargetOnValueChanged>(this);
    }

    IntChangeableProgress(const IntChangeableProgress&) = delete;
    IntChangeableProgress& operator=(const IntChangeableProgress&) = delete;

    Engine::EventSource<bool>& FullChanged() override { return _fullChanged; }
    Engine::EventSource<int, int>& Changed() { return _changed; }
    bool IsFull() const override { return _isFull; }

    Currency::ICurrency<int>& Current() const { return *_current; }
    T& Target() const { return *_target; }

    // The currency's own add: a negative amount is refused, and Added is raised.
    void Add(int value) { _current->Add(value); }
    // (current, target)
    std::pair<int, int> GetValues() const { return {_current->Value(), TargetValue()}; }

private:
    int TargetValue() const { return _target->Value(); }

    void CurrentOnValueChanged(int) { Check(); }
    void TargetOnValueChanged(int) { Check(); }

    void Check() {
        const bool isFull = _current->Value() >= TargetValue();
        if (isFull && !_isOverflow && TargetValue() < _current->Value()) {
            // Runs a nested check through the currency's ValueChanged before this one goes on.
            _current->Set(TargetValue());
        }
        _changed.Raise(_current->Value(), TargetValue());
        if (isFull != _isFull) {
            _isFull = isFull;
            _fullChanged.Raise(isFull);
        }
    }

    Currency::IntCurrency* _current;
    T* _target;
    bool _isOverflow;
    bool _isFull = false;
    Engine::Event<bool> _fullChanged;
    Engine::Event<int, int> _changed;
};

} // namespace Zelt::Common::Progress
