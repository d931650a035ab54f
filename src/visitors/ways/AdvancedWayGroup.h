#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class AdvancedWay;

// Where the streets begin and end: new visitors start at the first point of a random spawn
// way, and a visitor that walks off the end of an end way is despawned (Visitor::Destroy, back
// to its pool). It listens to the end ways from when it wakes until it is destroyed.
class AdvancedWayGroup : public Engine::Component {
public:
    AdvancedWayGroup() = default;
    ~AdvancedWayGroup() override;
    AdvancedWayGroup(const AdvancedWayGroup&) = delete;
    AdvancedWayGroup& operator=(const AdvancedWayGroup&) = delete;

    // Designer-set fields: _spawnWays, _endWays.
    static void Describe(Engine::Fields<AdvancedWayGroup>& f);

    // Places the visitor at a random spawn way's first point (agent on) and starts it there.
    void AddVisitor(Visitors::Common::Visitor& visitor);

    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void EndWayOnVisitorLeft(Visitors::Common::Visitor& visitor);

    std::vector<Engine::WeakRef<AdvancedWay>> _spawnWays;
    std::vector<Engine::WeakRef<AdvancedWay>> _endWays;
    std::vector<Engine::WeakRef<AdvancedWay>> _subscribed;
};

} // namespace Game::Ways
