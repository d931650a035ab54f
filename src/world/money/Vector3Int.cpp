/*
 * Maps the three numbers to their keys in scene files, each under its own name.
 */
#include "world/money/Vector3Int.h"

#include "engine/serialization/Fields.h"

namespace Game::GameWorld::Money {

void Vector3Int::Describe(Engine::RecordFields<Vector3Int>& f) {
    f.Field("x", &Vector3Int::x).Field("y", &Vector3Int::y).Field("z", &Vector3Int::z);
}

} // namespace Game::GameWorld::Money
