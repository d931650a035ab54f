#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "engine/serialization/Forward.h"
#include "visitors/ways/AdvancedWay.h"
#include "visitors/ways/CachedWayPaths.h"

namespace Game::Ways {

// An advanced way with cached legs (as CachedStandartWay) and, when it has a next way and a
// point to join it at, a cached exit path from its last point to that point. A visitor
// following the exit path joins the next way as if at its first point and walks on from there.
class CachedAdvancedWay : public AdvancedWay {
public:
    // Designer-set fields: _points, _wayType, _nextWayData.
    static void Describe(Engine::Fields<CachedAdvancedWay>& f);

    const CachedWayPaths& CachedPaths() const { return _cashedPaths; }
    // The exit path, or nullptr when there is none.
    const Engine::NavMeshPath* ExitPath() const { return _hasExitPath ? &_exitPath : nullptr; }

    void Awake() override;

protected:
    void VisitorMoveToPointGroupOnVisitorLeft(Visitors::Common::Visitor& visitor, int pointIndex) override;
    void OnVisitorFreed(Visitors::Common::Visitor& visitor) override;

private:
    CachedWayPaths _cashedPaths;
    Engine::NavMeshPath _exitPath;
    bool _hasExitPath = false;
};

} // namespace Game::Ways
