#pragma once

#include "engine/scene/Component.h"

namespace Game::GameWorld {

// The component that marks the player's character: the areas of the store recognise the
// character by it. What the character carries is stored here once the character is built.
class Player : public Engine::Component {};

} // namespace Game::GameWorld
