#pragma once

#include "engine/core/Event.h"

namespace Game::Core {

// The money lying on a checkout's stack, paid by visitors and waiting to be collected.
class MoneyStackState {
public:
    explicit MoneyStackState(double value) : _value(value) {}
    MoneyStackState(const MoneyStackState&) = delete;
    MoneyStackState& operator=(const MoneyStackState&) = delete;

    Engine::EventSource<double>& ValueChanged() { return _valueChanged; }
    // Raised after ValueChanged, with the amount added.
    Engine::EventSource<double>& Added() { return _added; }
    double Value() const { return _value; }

    void Add(double amount);
    void Clear();

private:
    double _value;
    Engine::Event<double> _valueChanged;
    Engine::Event<double> _added;
};

} // namespace Game::Core
