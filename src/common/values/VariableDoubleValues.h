/*
 * Keeps the result of an operation on two sources and follows both through their change events.
 * The constructor, the setters and the two event handlers all end in Recalculate, which stores the
 * result and then raises ValueChanged. A swap always runs in the same order: unsubscribe from the
 * old source, replace the pointer, subscribe to the new one, recompute.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "common/values/IDualValueOperation.h"
#include "common/values/IValue.h"

namespace Zelt::Common::Values {

// An operation over two sources, either of which can be swapped. Every source event, and every
// swap, recomputes and raises ValueChanged. Both sources must outlive this value (or be swapped
// out before they go).
template <typename T, typename TU>
requires std::derived_from<T, IValue<double>> && std::derived_from<TU, IValue<double>>
class VariableDoubleValues : public IValue<double> {
public:
    // Takes ownership of the operation, which must not be null: it is used before the constructor
    // returns.
    VariableDoubleValues(T& tValue, TU& tuValue, std::unique_ptr<IDualValueOperation<double>> dualValueOperation)
        : _tValue(&tValue), _tuValue(&tuValue), _dualValueOperation(std::move(dualValueOperation)) {
        SubscribeT();
        SubscribeTU();
        Recalculate();
    }
    ~VariableDoubleValues() override {
        // The sources live on after this object, so their events must not keep a handler bound to
        // it.
        UnsubscribeT();
        UnsubscribeTU();
    }
    // The subscriptions are bound to this object's address, which a copy would not share.
    VariableDoubleValues(const VariableDoubleValues&) = delete;
    VariableDoubleValues& operator=(const VariableDoubleValues&) = delete;

    Engine::EventSource<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    // The current sources. They are swapped only through the setters, which move the subscriptions.
    T& TValue() const { return *_tValue; }
    TU& TUValue() const { return *_tuValue; }

    // Swaps both sources with one recomputation, so listeners hear once and never see a result
    // that mixes an old source with a new one. Calling SetTValue and then SetTUValue would raise
    // twice.
    void SetValues(T& tValue, TU& tuValue) {
        // Must come before the pointers are replaced, since unsubscribing goes through them to
        // reach the old sources.
        UnsubscribeT();
        UnsubscribeTU();
        _tValue = &tValue;
        _tuValue = &tuValue;
        SubscribeT();
        SubscribeTU();
        Recalculate();
    }

    void SetTValue(T& tValue) {
        UnsubscribeT();
        _tValue = &tValue;
        SubscribeT();
        Recalculate();
    }

    void SetTUValue(TU& tuValue) {
        UnsubscribeTU();
        _tuValue = &tuValue;
        SubscribeTU();
        Recalculate();
    }

private:
    void Recalculate() {
        // Stored before the event is raised, so a listener that calls Value() gets the new result.
        _value = _dualValueOperation->Recalculate(*_tValue, *_tuValue);
        _valueChanged.Raise(_value);
    }

    // The reported value is not used, because the operation reads both sources itself. Each source
    // has its own handler, so the two subscriptions can be removed separately.
    void TValueOnValueChanged(double) { Recalculate(); }
    void TUValueOnValueChanged(double) { Recalculate(); }

    void SubscribeT() { _tValue->ValueChanged().template Add<&VariableDoubleValues::TValueOnValueChanged>(this); }
    void UnsubscribeT() { _tValue->ValueChanged().template Remove<&VariableDoubleValues::TValueOnValueChanged>(this); }
    void SubscribeTU() { _tuValue->ValueChanged().template Add<&VariableDoubleValues::TUValueOnValueChanged>(this); }
    void UnsubscribeTU() {
        _tuValue->ValueChanged().template Remove<&VariableDoubleValues::TUValueOnValueChanged>(this);
    }

    // Not owned, and never null since they are set from references.
    T* _tValue;
    TU* _tuValue;
    std::unique_ptr<IDualValueOperation<double>> _dualValueOperation;
    double _value = 0.0;
    Engine::Event<double> _valueChanged;
};

} // namespace Zelt::Common::Values
