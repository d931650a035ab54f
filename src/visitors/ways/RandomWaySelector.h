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

// A junction: every visitor that leaves the in-way starts on a random out-way, at its first
// point. It listens to the in-way from when it wakes until it is destroyed.
class RandomWaySelector : public Engine::Component {
public:
    RandomWaySelector() = default;
    ~RandomWaySelector() override;
    RandomWaySelector(const RandomWaySelector&) = delete;
    RandomWaySelector& operator=(const RandomWaySelector&) = delete;

    // Designer-set fields: _inWay, _outWays.
    static void Describe(Engine::Fields<RandomWaySelector>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void InWayOnVisitorLeft(Visitors::Common::Visitor& visitor);

    Engine::WeakRef<Way> _inWay;
    std::vector<Engine::WeakRef<Way>> _outWays;
    Engine::WeakRef<Way> _subscribed;
};

} // namespace Game::Ways
