#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class Way;

// Starts visitors on a random one of its ways, at that way's first point.
class RandomWayGroup : public Engine::Component {
public:
    // Designer-set fields: _ways.
    static void Describe(Engine::Fields<RandomWayGroup>& f);

    void AddVisitor(Visitors::Common::Visitor& visitor);

private:
    std::vector<Engine::WeakRef<Way>> _ways;
};

} // namespace Game::Ways
