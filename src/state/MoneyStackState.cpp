/*
 * Keeps a running sum of money and announces changes to it.
 */
#include "state/MoneyStackState.h"

namespace Game::Core {

void MoneyStackState::Add(double amount) {
    _value += amount;
    _valueChanged.Raise(_value);
    _added.Raise(amount);
}

// Raises ValueChanged with 0 even if the stack was already empty.
void MoneyStackState::Clear() {
    _value = 0.0;
    _valueChanged.Raise(_value);
}

} // namespace Game::Core
