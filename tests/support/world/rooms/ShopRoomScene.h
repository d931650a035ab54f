#pragma once

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "state/data/WorldStateData.h"

namespace Game::Core {
class ShelfState;
}
namespace Game::GameWorld {
class World;
}
namespace Game::Interactable::Common {
class InteractionPlace;
}
namespace Game::GameWorld::Buildable {
class Building;
}
namespace Game::GameWorld::Rooms {
class ShopRoom;
}
namespace Game::GameWorld::Rooms::Content {
class RoomContentEntity;
class StandardRoomContent;
} // namespace Game::GameWorld::Rooms::Content
namespace Game::GameWorld::Service {
class ServiceGroup;
}
namespace Game::Visitors::Common {
class Visitor;
}
namespace WorldDemo {
class WorldStandIn;
}

namespace RoomsTests {

// Frames of 1/64 s: exact in binary, so timer sums come out without rounding.
constexpr double Frame = 1.0 / 64.0;
// A shelf of the scene that is closed (in Start's list of product counts).
constexpr int Closed = -1;

// data/Scenes/World/ShopRoom.json in a headless runtime, without the demo's visitor feeder,
// over a store of three products: shelf n holds product n (so every shelf is a kind of its
// own), shelves 1 and 2 cost nothing, shelf 3 costs 50, and checkout 1 is open. The scene is
// built through its World, as the demo does, with the counter serving on its own.
class ShopRoomScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Products on shelves 1 to 3 (Closed: the shelf stays closed); builds the world.
    void Start(std::vector<int> productsOnShelves, std::uint64_t seed = 1);

    // The component on the node at `path`; fails the test when it is missing.
    template <typename T>
    T& Get(const std::string& path) {
        Engine::Node* node = scene.Find(path);
        T* component = node != nullptr ? node->GetComponent<T>() : nullptr;
        if (component == nullptr) {
            ADD_FAILURE() << "the scene has no " << path;
            throw std::runtime_error("missing component");
        }
        return *component;
    }

    // A visitor of the game's looks carrying these products, on the street in front of the door
    // unless placed elsewhere.
    Game::Visitors::Common::Visitor& SpawnVisitor(std::initializer_list<int> productIds = {},
                                                  Engine::Vector3 position = {0.0f, 0.0f, -7.0f});
    Game::GameWorld::Rooms::Content::RoomContentEntity& Entity(int shelfId);
    // The shelf whose entity holds this interaction place, or 0.
    int ShelfOfPlace(const Game::Interactable::Common::InteractionPlace* place);
    Game::Core::ShelfState& ShelfState(int shelfId);
    int OnShelf(int shelfId);

    template <typename F>
    bool RunUntil(F done, double seconds) {
        const int frames = static_cast<int>(seconds / Frame);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            driver.Step(Frame);
        }
        return done();
    }

    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("Shop");
    WorldDemo::WorldStandIn* standIn = nullptr;
    Game::GameWorld::World* world = nullptr;
    Game::GameWorld::Buildable::Building* building = nullptr;
    Game::GameWorld::Rooms::ShopRoom* room = nullptr;
    Game::GameWorld::Rooms::Content::StandardRoomContent* content = nullptr;
    Game::GameWorld::Service::ServiceGroup* checkouts = nullptr;

private:
    std::string _previousRoot;
};

} // namespace RoomsTests
