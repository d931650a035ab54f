#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/EngineForward.h"
#include "engine/navigation/NavMeshPath.h"

namespace Game::Ways {

// The legs of a way worked out once: a navigation path from each point to the next, over
// every area of the mesh. Fewer than two points have no legs.
class CachedWayPaths {
public:
    // Computes the legs between the points. A leg the mesh cannot give (no mesh yet, a point
    // off it) is kept empty and logged for `owner`; a partial one is kept as it is.
    void Compute(const std::vector<Engine::Node*>& points, const Engine::Component& owner);

    std::size_t Count() const { return _paths.size(); }
    // The leg from point `index` to point `index + 1`, or nullptr.
    const Engine::NavMeshPath* Leg(int index) const;

    // One path from a point to another, logged for `owner` under `what` when there is none.
    static void ComputePath(const Engine::Node& from, const Engine::Node& to, Engine::NavMeshPath& path,
                            const Engine::Component& owner, std::string_view what);

private:
    std::vector<Engine::NavMeshPath> _paths;
};

} // namespace Game::Ways
