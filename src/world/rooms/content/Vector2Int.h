#pragma once

#include "engine/EngineForward.h"

namespace Game::GameWorld::Rooms::Content {

// Two whole numbers, written in scene files as {"x": 1, "y": 3}.
struct Vector2Int {
    int x = 0;
    int y = 0;

    static void Describe(Engine::RecordFields<Vector2Int>& f);
};

} // namespace Game::GameWorld::Rooms::Content
