/*
 * Binds the character's storage reference to its scene field.
 */
#include "world/player/Player.h"

#include "engine/serialization/Fields.h"
#include "world/player/PlayerStorage.h"

namespace Game::GameWorld {

void Player::Describe(Engine::Fields<Player>& f) { f.Field("_storage", &Player::_storage); }

} // namespace Game::GameWorld
