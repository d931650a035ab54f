#pragma once

#include <vector>

#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::Ways {

class Way;

// A junction like RandomWaySelector whose visitors walk precomputed paths onto the out-ways:
// when it wakes it works out one path per out-way, from the in-way's first point to the
// out-way's first point (so the in-way is best a single junction point). A visitor leaving the
// in-way follows the path of a random out-way and joins that way at its first point.
class CachedRandomWaySelector : public Engine::Component {
public:
    CachedRandomWaySelector() = default;
    ~CachedRandomWaySelector() override;
    CachedRandomWaySelector(const CachedRandomWaySelector&) = delete;
    CachedRandomWaySelector& operator=(const CachedRandomWaySelector&) = delete;

    // Designer-set fields: _inWay, _outWays.
    static void Describe(Engine::Fields<CachedRandomWaySelector>& f);

    // The path onto each out-way, in the order of _outWays.
    const std::vector<Engine::NavMeshPath>& Paths() const { return _pathes; }

    void Awake() override;
    void OnDestroy() override;

private:
    void ComputePaths();
    void Unsubscribe();
    void InWayOnVisitorLeft(Visitors::Common::Visitor& visitor);

    Engine::WeakRef<Way> _inWay;
    std::vector<Engine::WeakRef<Way>> _outWays;
    std::vector<Engine::NavMeshPath> _pathes;
    Engine::WeakRef<Way> _subscribed;
};

} // namespace Game::Ways
