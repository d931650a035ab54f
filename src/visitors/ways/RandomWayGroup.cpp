/*
 * Passes a visitor to a randomly picked way; if the pick fails, PickRandom has logged it and the
 * visitor is started nowhere.
 */
#include "visitors/ways/RandomWayGroup.h"

#include "engine/serialization/Fields.h"
#include "visitors/ways/RandomPick.h"
#include "visitors/ways/Way.h"

namespace Game::Ways {

void RandomWayGroup::Describe(Engine::Fields<RandomWayGroup>& f) { f.Field("_ways", &RandomWayGroup::_ways); }

void RandomWayGroup::AddVisitor(Visitors::Common::Visitor& visitor) {
    if (Way* way = PickRandom(_ways, *this, "_ways")) {
        way->AddVisitor(visitor, nullptr);
    }
}

} // namespace Game::Ways
