/*
 * Reserves one slot more than MaxProducts and gives the stack its parent node in Awake.
 */
#include "world/player/PortableStorage.h"

#include "engine/serialization/Fields.h"

namespace Game::GameWorld {

PortableStorage::PortableStorage() : _stack(MaxProducts + 1) {}

void PortableStorage::Describe(Engine::Fields<PortableStorage>& f) {
    f.Field("_parentProducts", &PortableStorage::_parentProducts);
}

void PortableStorage::Awake() {
    // Falls back to this component's own node when none is set.
    _stack.SetParent(_parentProducts.Get() != nullptr ? _parentProducts.Get() : &GetNode());
}

} // namespace Game::GameWorld
