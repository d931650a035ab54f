/*
 * Names x and y for the serializer, which reads and writes the pair by them.
 */
#include "world/rooms/content/Vector2Int.h"

#include "engine/serialization/Fields.h"

namespace Game::GameWorld::Rooms::Content {

void Vector2Int::Describe(Engine::RecordFields<Vector2Int>& f) {
    f.Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
}

} // namespace Game::GameWorld::Rooms::Content
