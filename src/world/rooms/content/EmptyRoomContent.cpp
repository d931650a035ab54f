/*
 * Registers the base floor's designer fields for serialization, since this type adds none.
 */
#include "world/rooms/content/EmptyRoomContent.h"

#include "engine/serialization/Fields.h"

namespace Game::GameWorld::Rooms::Content {

void EmptyRoomContent::Describe(Engine::Fields<EmptyRoomContent>& f) { f.Include<RoomContent>(); }

} // namespace Game::GameWorld::Rooms::Content
