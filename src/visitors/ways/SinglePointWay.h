#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "visitors/ways/NextWayData.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

// A spot on a street where a visitor restored after a restart appears, and the way it walks on.
class SinglePointWay : public Engine::Component {
public:
    // Designer-set fields: _nextWayData.
    static void Describe(Engine::Fields<SinglePointWay>& f);

    const NextWayData& GetNextWayData() const { return _nextWayData; }

    // Puts the visitor on this node (position and rotation, agent on), then starts it on the
    // next way at the next way's point.
    void LoadVisitor(Visitors::Common::Visitor& visitor);

private:
    NextWayData _nextWayData;
};

} // namespace Game::Ways
