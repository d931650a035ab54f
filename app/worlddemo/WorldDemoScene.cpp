#include "worlddemo/WorldDemoScene.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/ComponentRegistry.h"
#include "engine/serialization/SceneFiles.h"
#include "game/GameComponents.h"
#include "state/BusinessState.h"
#include "state/ShelfState.h"
#include "state/saving/SaveLoad.h"
#include "world/building/Building.h"
#include "worlddemo/BuildingFeeder.h"
#include "worlddemo/CheckoutFeeder.h"
#include "worlddemo/DemoShelfShopper.h"
#include "worlddemo/WorldStandIn.h"

namespace WorldDemo {

namespace {

// Gives null both when the node is absent and when it carries no Building; StartFor and
// FeedBuilding use this to tell the two kinds of scene apart.
Game::GameWorld::Buildable::Building* BuildingOf(Engine::Scene& scene) {
    Engine::Node* node = scene.Find(Paths::Building);
    return node != nullptr ? node->GetComponent<Game::GameWorld::Buildable::Building>() : nullptr;
}

// The places of every shelf of the world scenes.
constexpr int ShelfPlaces = 4;

// Visitors need something to take: the open shelves of a store with a building start full.
Game::Core::WorldStateData StartFor(Engine::Scene& scene) {
    Game::Core::WorldStateData start = WorldStandIn::NewGame(StartMoney, {OpenShelf}, {HiredCashier});
    if (BuildingOf(scene) != nullptr) {
        // Added ahead of the loop so that this shelf is filled too: its count goes from 0 to 4.
        start.Business.Shelves.Content.push_back({.Id = 1, .IsOpen = true, .FillOpenPrice = 0.0, .ProductsCount = 0});
        for (Game::Core::ShelfStateData& shelf : start.Business.Shelves.Content) {
            shelf.ProductsCount = ShelfPlaces;
        }
    }
    return start;
}

// Every look in data/Templates/Visitors/, by template name, in a fixed order.
std::vector<std::string> VisitorTemplates() {
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(Engine::Resources::Root()) / "Templates" / "Visitors";
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and both feeders refuse an empty list of names.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            names.push_back("Visitors/" + entry.path().stem().string());
        }
    }
    // Directory order is unspecified, so sorting is what makes the order fixed.
    std::sort(names.begin(), names.end());
    return names;
}

void FeedBuilding(Engine::Scene& scene) {
    Game::GameWorld::Buildable::Building* building = BuildingOf(scene);
    const Engine::Node* spawn = scene.Find(Paths::StreetSpawn);
    const Engine::Node* exit = scene.Find(Paths::StreetExit);
    // A scene without a building or without both street points simply gets no feeder.
    if (building == nullptr || spawn == nullptr || exit == nullptr) {
        return;
    }
    auto& feeder = scene.CreateNode("Visitor feeder").AddComponent<BuildingFeeder>();
    // The result can be ignored: without templates the feeder follows nothing and its Update
    // returns at once.
    feeder.Set(*building, VisitorTemplates(), spawn->Position(), exit->Position(), StreetVisitorInterval);
}

} // namespace

WorldStandIn& Load(Engine::Scene& scene, const std::string& path, bool saves) {
    Zelt::RegisterGameComponents();
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared();
    if (registry.Find(Engine::ComponentTypeOf<WorldStandIn>()) == nullptr) {
        registry.Register<WorldStandIn>();
        registry.Register<DemoShelfShopper>();
    }
    // The types have to be registered by now, as the scene file may name them.
    Engine::SceneFiles::Load(scene, path);
    if (saves) {
        scene.CreateNode("Save files").AddComponent<Game::Core::SaveLoad>();
    }
    // A scene may place its own stand-in to say what its game starts with.
    WorldStandIn* standIn = scene.FindFirst<WorldStandIn>(true);
    if (standIn == nullptr) {
        standIn = &scene.CreateNode("World start").AddComponent<WorldStandIn>();
    }
    // Needs the loaded scene, since the starting shelves depend on whether it has a building.
    Game::Core::WorldStateData start = StartFor(scene);
    // Adds the scene's own wishes to the start, so it has to come before Build uses it.
    standIn->AddDesignerStart(start);
    // Errors name the file as the scene loader's own errors do.
    standIn->Build(Engine::SceneFiles::FileOf(path), start);
    // Visitors are set up only after the world has been built from its starting state.
    FeedBuilding(scene);
    return *standIn;
}

CheckoutFeeder* FeedCheckouts(Engine::Scene& scene, const WorldStandIn& world) {
    const Engine::Node* door = scene.Find(Paths::VisitorDoor);
    if (door == nullptr || !world.IsBuilt()) {
        return nullptr;
    }
    std::vector<int> productIds;
    // Two open shelves with the same product list its id twice, which makes it likelier to be
    // drawn: with ids 3, 3, 5 product 3 comes up two times in three. Without an open shelf the
    // list is empty and Set refuses it.
    for (const Game::Core::ShelfState& shelf : world.Business().Shelves()) {
        if (shelf.IsOpen()) {
            productIds.push_back(shelf.Config().ProductId);
        }
    }
    auto& feeder = scene.CreateNode("Checkout visitors").AddComponent<CheckoutFeeder>();
    if (!feeder.Set(VisitorTemplates(), std::move(productIds), door->Position(), VisitorInterval)) {
        // Removes the node made just above, so that a refused feeder leaves nothing in the scene;
        // the reference must not be used after this.
        Engine::DestroyImmediate(feeder.GetNode());
        return nullptr;
    }
    return &feeder;
}

} // namespace WorldDemo
