#include "world/WorldComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "world/openable/EntityFillOpener.h"
#include "world/player/Player.h"

namespace Game::GameWorld {

void RegisterWorldComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<Player>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<Player>();
    registry.Register<Openable::EntityFillOpener>();
}

} // namespace Game::GameWorld
