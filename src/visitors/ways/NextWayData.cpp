/*
 * Binds the next way and its joining point to field names for the engine's serialization.
 */
#include "visitors/ways/NextWayData.h"

#include "engine/serialization/Fields.h"

namespace Game::Ways {

void NextWayData::Describe(Engine::RecordFields<NextWayData>& f) {
    f.Field("NextWay", &NextWayData::NextWay).Field("NextWayPoint", &NextWayData::NextWayPoint);
}

} // namespace Game::Ways
