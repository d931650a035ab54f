#include "support/world/rooms/ShopRoomScene.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/serialization/SceneFiles.h"
#include "engine/serialization/Template.h"
#include "game/GameComponents.h"
#include "state/BusinessState.h"
#include "state/ShelfState.h"
#include "state/configs/DesignData.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/common/InteractionPlace.h"
#include "world/World.h"
#include "world/building/Building.h"
#include "world/rooms/ShopRoom.h"
#include "world/rooms/content/RoomContentEntity.h"
#include "world/rooms/content/StandardRoomContent.h"
#include "world/service/ServiceGroup.h"
#include "worlddemo/WorldStandIn.h"

namespace RoomsTests {

namespace {

const std::string ScenePath = std::string(GROCER_DATA_DIR) + "/Scenes/World/ShopRoom.json";

// Sell prices follow the id, so products 1, 2 and 3 start from 3, 6 and 9. The one service place
// has shelf 1 as its target.
Game::Core::DesignData Design() {
    Game::Core::DesignData design;
    for (int id = 1; id <= 3; ++id) {
        Game::Core::ProductConfig product;
        product.Id = id;
        product.Name = "Product " + std::to_string(id);
        product.SellPrice = 3.0 * id;
        product.IncreaseSellPrice = 1.0;
        product.Prestige = 1;
        product.IncreasePrestige = 1;
        product.Upgradable.UpgradePrice = 10.0;
        product.Upgradable.CoefPrice = 1.2;
        product.Upgradable.StartLevel = 0;
        product.Upgradable.MaximumLevel = 10;
        design.Products.push_back(product);
    }
    design.Shelves.push_back({.Id = 1, .ProductId = 1, .OpenPrice = 0.0, .RequiredPrestige = 0});
    design.Shelves.push_back({.Id = 2, .ProductId = 2, .OpenPrice = 0.0, .RequiredPrestige = 0});
    design.Shelves.push_back({.Id = 3, .ProductId = 3, .OpenPrice = 50.0, .RequiredPrestige = 0});
    design.ServicePlaces.push_back({.Id = 1, .OpenPrice = 0.0, .TargetShelfId = 1});
    return design;
}

} // namespace

void ShopRoomScene::SetUp() {
    // The resource root outlives a single test, so the old value is kept for TearDown to put back.
    _previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    Zelt::RegisterGameComponents();
}

void ShopRoomScene::TearDown() {
    // The stand-in lets the scene go before the state it owns.
    driver.Scenes().UnloadAll();
    Engine::Resources::SetRoot(_previousRoot);
}

void ShopRoomScene::Start(std::vector<int> productsOnShelves, std::uint64_t seed) {
    // Seeding comes before the load, so that draws from the shared generator while the scene loads
    // and builds repeat for the same seed.
    Engine::Random::Shared().Seed(seed);
    Engine::SceneFiles::Load(scene, ScenePath);
    Game::Core::WorldStateData start = WorldDemo::WorldStandIn::NewGame(100.0);
    // Position i describes shelf i + 1: {4, Closed} gives shelf 1 open with 4 products and shelf 2
    // closed with 0, while shelf 3 gets no entry. Closed is -1 and must not reach ProductsCount,
    // hence the second test.
    for (std::size_t i = 0; i < productsOnShelves.size(); ++i) {
        const int products = productsOnShelves[i];
        start.Business.Shelves.Content.push_back({.Id = static_cast<int>(i) + 1,
                                                  .IsOpen = products != Closed,
                                                  .FillOpenPrice = 0.0,
                                                  .ProductsCount = products == Closed ? 0 : products});
    }
    Game::Core::ServicePlaceStateData place;
    place.Id = 1;
    place.IsOpen = true;
    start.Business.ServicePlaces.Content.push_back(place);
    standIn = &scene.CreateNode("World start").AddComponent<WorldDemo::WorldStandIn>();
    standIn->Build(ScenePath, start, Design());
    // Get throws when a component is missing, so these pointers are set once Start returns.
    world = &Get<Game::GameWorld::World>("World");
    building = &Get<Game::GameWorld::Buildable::Building>("World/Building");
    room = &Get<Game::GameWorld::Rooms::ShopRoom>("World/Building/Shop room");
    content = &Get<Game::GameWorld::Rooms::Content::StandardRoomContent>("World/Building/Sales floor");
    checkouts = &Get<Game::GameWorld::Service::ServiceGroup>("World/Building/Checkouts");
    driver.Step(Frame);
}

Game::Visitors::Common::Visitor& ShopRoomScene::SpawnVisitor(std::initializer_list<int> productIds,
                                                             Engine::Vector3 position) {
    // The template is loaded on the first call and shared by later ones, across tests too. That
    // first load happens under the root chosen in SetUp.
    static const std::shared_ptr<const Engine::Template> shopper = Engine::Template::Load("Visitors/Shopper");
    Engine::Node& node = shopper->Instantiate(scene, nullptr, position, Engine::Quaternion::Identity());
    auto* visitor = node.GetComponent<Game::Visitors::Common::Visitor>();
    visitor->Info().ProductsIds.assign(productIds);
    return *visitor;
}

// Shelf 2, for example, is looked up as "World/Building/Sales floor/Shelf 2 visitors"; an id
// without such a node fails the test and throws.
Game::GameWorld::Rooms::Content::RoomContentEntity& ShopRoomScene::Entity(int shelfId) {
    return Get<Game::GameWorld::Rooms::Content::RoomContentEntity>("World/Building/Sales floor/Shelf " +
                                                                   std::to_string(shelfId) + " visitors");
}

// Places are matched by address, not by content. Shelf ids start at 1, which leaves 0 free to mean
// no match.
int ShopRoomScene::ShelfOfPlace(const Game::Interactable::Common::InteractionPlace* place) {
    for (int id = 1; id <= 3; ++id) {
        if (Entity(id).GetInteractionPlace() == place) {
            return id;
        }
    }
    return 0;
}

Game::Core::ShelfState& ShopRoomScene::ShelfState(int shelfId) {
    return *standIn->Business().Shelves().GetItem(shelfId);
}

// Reads the counter in the state, not the products displayed in the scene.
int ShopRoomScene::OnShelf(int shelfId) { return ShelfState(shelfId).ProductsCounter().Current().Value(); }

} // namespace RoomsTests
