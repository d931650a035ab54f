#pragma once

#include "engine/serialization/Forward.h"
#include "visitors/ways/CachedWayPaths.h"
#include "visitors/ways/StandartWay.h"

namespace Game::Ways {

// A standard way whose legs are navigation paths worked out once, when it wakes, instead of a
// path search at every point. The first leg, from wherever the visitor stands, is a plain
// destination; the legs after each point follow the cached paths.
class CachedStandartWay : public StandartWay {
public:
    // Designer-set fields: _points.
    static void Describe(Engine::Fields<CachedStandartWay>& f);

    const CachedWayPaths& CachedPaths() const { return _cashedPaths; }

    void Awake() override;

protected:
    void VisitorMoveToPointGroupOnVisitorLeft(Visitors::Common::Visitor& visitor, int pointIndex) override;

private:
    CachedWayPaths _cashedPaths;
};

} // namespace Game::Ways
