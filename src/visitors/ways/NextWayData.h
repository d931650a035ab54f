#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "visitors/ways/Way.h"

namespace Game::Ways {

// Where a visitor goes on from: the next way (none: the visitor is handed to the listeners of
// VisitorLeft instead) and the point of it where the visitor joins.
struct NextWayData {
    Engine::WeakRef<Way> NextWay;
    Engine::WeakRef<Engine::Node> NextWayPoint;

    static void Describe(Engine::RecordFields<NextWayData>& f);
};

} // namespace Game::Ways
