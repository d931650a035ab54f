/*
 * Enters a floor into the current NavWorld when enabled and, through the kept _world pointer,
 * takes it out of that same world when disabled.
 */
#include "engine/navigation/NavFloor.h"

#include "engine/navigation/NavWorld.h"
#include "engine/serialization/Fields.h"

namespace Engine {

void NavFloor::Describe(Fields<NavFloor>& f) { f.Include<NavLevelBox>(); }

void NavFloor::OnEnable() {
    _world = NavWorld::Current();
    if (_world != nullptr) {
        _world->Add(*this);
    }
}

void NavFloor::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
        _world = nullptr;
    }
}

} // namespace Engine
