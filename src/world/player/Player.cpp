#include "world/player/Player.h"

namespace Game::GameWorld {

// The character's storage and movement arrive with the player character; until then the
// component only marks it.

} // namespace Game::GameWorld
