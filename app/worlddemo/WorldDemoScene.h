#pragma once

#include <string>

#include "engine/EngineForward.h"

namespace WorldDemo {

class CheckoutFeeder;
class WorldStandIn;

// The world demo's default scene, inside the data folder.
inline constexpr const char* DefaultScene = "Scenes/World/ShelvesAndRacks.json";
// The money a demo game starts with, and the shelf it opens besides the free one, so that both
// racks are in use and the next shelf can be paid open at once.
inline constexpr double StartMoney = 200.0;
inline constexpr int OpenShelf = 2;
// The cashier a demo game has hired, so that the checkout scene serves without the player.
inline constexpr int HiredCashier = 1;

// Where the pieces stand in the world scenes, for the program and its tests.
namespace Paths {
inline constexpr const char* Player = "World/Player";
inline constexpr const char* Racks = "World/Racks";
inline constexpr const char* Shelves = "World/Shelves";
inline constexpr const char* Trash = "World/Trash";
// Where visitors come in and go out, in scenes with checkouts.
inline constexpr const char* VisitorDoor = "Visitor door";
inline constexpr const char* Building = "World/Building";
inline constexpr const char* StreetSpawn = "World/Street/Spawn point";
inline constexpr const char* StreetExit = "World/Street/Exit point";
} // namespace Paths

// The seconds between two visitors sent to the checkouts.
inline constexpr float VisitorInterval = 3.0f;
// In a scene with a building, a new visitor appears on the street this often.
inline constexpr float StreetVisitorInterval = 2.0f;

// Loads a scene file of the world (inside the data folder, or any path) into `scene` and builds
// the store for it with a new game (StartMoney, OpenShelf, HiredCashier, and what a WorldStandIn
// placed in the scene adds). In a scene with a building the
// open shelves start full, and a BuildingFeeder sends visitors from the street's spawn point. Bad scene or design data
// throw with the file, the node and the field named; the scene is then left without a store.
//
// With `saves`, the scene's save scheduler writes the game into Engine::DataFolder::Path() (a
// SaveLoad on the node "Save files"); set the folder first. Without, nothing is ever written:
// a demo's new game must not replace a player's saved one unasked.
WorldStandIn& Load(Engine::Scene& scene, const std::string& path = DefaultScene, bool saves = false);

// Sends visitors of every look in data/Templates/Visitors/ from the scene's visitor door to its
// checkouts (a CheckoutFeeder on the node "Checkout visitors"), carrying products of the shelves
// open now. nullptr when the scene has no door, no checkouts or no open shelf.
CheckoutFeeder* FeedCheckouts(Engine::Scene& scene, const WorldStandIn& world);

} // namespace WorldDemo
