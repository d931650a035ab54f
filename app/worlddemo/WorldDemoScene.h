#pragma once

#include "engine/EngineForward.h"

#include <string>

namespace WorldDemo {

class WorldStandIn;

// The world demo's default scene, inside the data folder.
inline constexpr const char* DefaultScene = "Scenes/World/ShelvesAndRacks.json";
// The money a demo game starts with, and the shelf it opens besides the free one, so that both
// racks are in use and the next shelf can be paid open at once.
inline constexpr double StartMoney = 200.0;
inline constexpr int OpenShelf = 2;

// Where the pieces stand in the world scenes, for the program and its tests.
namespace Paths {
inline constexpr const char* Player = "World/Player";
inline constexpr const char* Racks = "World/Racks";
inline constexpr const char* Shelves = "World/Shelves";
inline constexpr const char* Trash = "World/Trash";
} // namespace Paths

// Loads a scene file of the world (inside the data folder, or any path) into `scene` and builds
// the store for it with a new game (StartMoney, OpenShelf). Bad scene or design data throw with
// the file, the node and the field named; the scene is then left without a store.
WorldStandIn& Load(Engine::Scene& scene, const std::string& path = DefaultScene);

} // namespace WorldDemo
