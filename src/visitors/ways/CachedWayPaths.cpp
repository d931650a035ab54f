/*
 * Turns a list of points into one navigation path per neighbouring pair, so that a walker only has
 * to look its leg up by index.
 */
#include "visitors/ways/CachedWayPaths.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Game::Ways {

void CachedWayPaths::Compute(const std::vector<Engine::Node*>& points, const Engine::Component& owner) {
    _paths.clear();
    if (points.size() < 2) {
        return;
    }
    // 4 points give legs 0, 1 and 2. A leg with a missing end stays empty but keeps its slot, so
    // the later legs keep their indices.
    _paths.resize(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i] != nullptr && points[i + 1] != nullptr) {
            ComputePath(*points[i], *points[i + 1], _paths[i], owner,
                        "the leg from point " + std::to_string(i) + " to point " + std::to_string(i + 1));
        }
    }
}

// With 4 points Leg(3) is null, as nothing follows the last point; a leg that is merely empty
// still gives a non-null pointer.
const Engine::NavMeshPath* CachedWayPaths::Leg(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _paths.size() ? &_paths[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

void CachedWayPaths::ComputePath(const Engine::Node& from, const Engine::Node& to, Engine::NavMeshPath& path,
                                 const Engine::Component& owner, std::string_view what) {
    if (!Engine::NavMesh::CalculatePath(from.Position(), to.Position(), Engine::NavMesh::AllAreas, path)) {
        Engine::Log::Warning(owner.TypeInfo().Name + " on '" + owner.GetNode().Name() + "': there is no path for " +
                             std::string(what) + " (is the level loaded before the ways?)");
    }
}

} // namespace Game::Ways
