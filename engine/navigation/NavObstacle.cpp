/*
 * Registers the obstacle with the current NavWorld while enabled and remembers that world, so that
 * disabling leaves the same one it joined, if any.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavWorld.h"
#include "engine/serialization/Fields.h"

namespace Engine {

void NavObstacle::Describe(Fields<NavObstacle>& f) { f.Include<NavLevelBox>(); }

void NavObstacle::OnEnable() {
    _world = NavWorld::Current();
    if (_world != nullptr) {
        _world->Add(*this);
    }
}

void NavObstacle::OnDisable() {
    if (_world != nullptr) {
        _world->Remove(*this);
        _world = nullptr;
    }
}

} // namespace Engine
