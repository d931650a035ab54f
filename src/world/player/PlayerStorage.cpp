/*
 * Sizes the carried stack and, in Awake, gives it a parent node.
 */
#include "world/player/PlayerStorage.h"

#include "engine/serialization/Fields.h"

namespace Game::GameWorld {

PlayerStorage::PlayerStorage() : _stack(MaxProducts + 1) {}

void PlayerStorage::Describe(Engine::Fields<PlayerStorage>& f) {
    f.Field("_parentStorage", &PlayerStorage::_parentStorage);
}

// Without a designer-set node, products stack on this component's own node.
void PlayerStorage::Awake() { _stack.SetParent(_parentStorage.Get() != nullptr ? _parentStorage.Get() : &GetNode()); }

} // namespace Game::GameWorld
