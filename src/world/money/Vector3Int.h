#pragma once

#include "engine/EngineForward.h"

namespace Game::GameWorld::Money {

// Three whole numbers, written in scene files as {"x": 3, "y": 4, "z": 2}.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static void Describe(Engine::RecordFields<Vector3Int>& f);
};

} // namespace Game::GameWorld::Money
