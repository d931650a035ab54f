#pragma once

#include "engine/EngineForward.h"

namespace Game::GameWorld {

// Registers every component of the store world (the player, shelves, racks, products, openers
// and the places of the checkout and the staff) with its designer-set fields.
void RegisterWorldComponents(Engine::ComponentRegistry& registry);

} // namespace Game::GameWorld
