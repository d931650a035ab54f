/*
 * Takes each new sum from a group of added int values, keeps it as its own value and passes it on
 * to its listeners.
 */
#include "state/PrestigeState.h"

#include <memory>

#include "common/values/groups/matchgroup/AdditionIntMatchGroup.h"

namespace Game::Core {

PrestigeState::PrestigeState()
    : _collection(std::make_unique<Zelt::Common::Values::Groups::MatchGroup::AdditionIntMatchGroup>()) {
    _collection.ValueChanged().Add<&PrestigeState::CollectionOnValueChanged>(this);
}

// _valueChanged is declared after _collection and so is destroyed first; the handler that raises
// it has to be off the group by then.
PrestigeState::~PrestigeState() { _collection.ValueChanged().Remove<&PrestigeState::CollectionOnValueChanged>(this); }

void PrestigeState::Add(Zelt::Common::Values::IValue<int>& value, bool isRecalculate) {
    _collection.Add(value, isRecalculate);
}

void PrestigeState::Recalculate() { _collection.Recalculate(); }

void PrestigeState::Destroy() { _collection.Destroy(); }

void PrestigeState::CollectionOnValueChanged(int value) {
    // Stored before the raise, so a listener that reads Value() gets the number it was handed.
    _value = value;
    _valueChanged.Raise(value);
}

} // namespace Game::Core
