/*
 * Walks the player through one round of the default demo scene, from racks to shelf, bin and shelf
 * opener, and checks hands, shelves and money after each stop. The player is moved by setting its
 * position on an area, and the headless driver then runs the time that the area's timer needs.
 * Each stop relies on what the one before left in the hands, so their order matters.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/headless/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "state/BusinessState.h"
#include "state/GameCurrency.h"
#include "state/ShelfState.h"
#include "world/player/PlayerStorage.h"
#include "world/shelves/ProductPlaceGroup.h"
#include "world/shelves/ProductsShelf.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

// A node of the scene's world by its path below "World".
std::string AreaOf(const std::string& piece) { return "World/" + piece; }

class ShelvesAndRacksScenario : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    }
    void TearDown() override { Engine::Resources::SetRoot(_previousRoot); }

    std::string _previousRoot;
};

TEST_F(ShelvesAndRacksScenario, APlayerPicksUpFillsAShelfThrowsOneAwayAndPaysTheClosedShelfOpen) {
    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("World");
    WorldDemo::WorldStandIn& world = WorldDemo::Load(scene);
    Engine::Node& player = *scene.Find(WorldDemo::Paths::Player);
    auto& storage = *player.GetComponent<Game::GameWorld::PlayerStorage>();
    // The fatal assertion leaves this lambda only: with a missing area the player stays where it
    // was and the test goes on.
    auto standAt = [&](const std::string& area, double seconds) {
        const Engine::Node* spot = scene.Find(AreaOf(area));
        ASSERT_NE(spot, nullptr) << area;
        player.SetPosition(spot->Position());
        driver.RunFor(seconds);
    };
    Game::Core::ShelfState& shelf1 = *world.Business().Shelves().GetItem(1);
    Game::Core::ShelfState& shelf3 = *world.Business().Shelves().GetItem(3);
    ASSERT_FALSE(shelf3.IsOpen());

    // Apples are wanted by shelf 1 alone (4 places), so the rack stops at four.
    standAt("Racks/Rack apples/Area", 6.0);
    EXPECT_EQ(storage.Count(), 4);
    // Bread comes one a second, so 2.5 s gives two and ends before the third.
    standAt("Racks/Rack bread/Area", 2.5);
    EXPECT_EQ(storage.Count(), 6) << "two bread on top of the apples";

    standAt("Shelves/Shelf 1/Area", 1.5);
    EXPECT_EQ(shelf1.ProductsCounter().Current().Value(), 4);
    EXPECT_EQ(storage.Count(), 2) << "the bread stays in the hands";

    // The bin takes its first product at 0.5 s and the next at 0.75 s, so 0.6 s costs one bread of
    // the two.
    standAt("Trash/Area", 0.6);
    EXPECT_EQ(storage.Count(), 1) << "one thrown away after half a second";
    // Stepping off keeps the last bread in the hands, and the wait gives the thrown one time to
    // land.
    player.SetPosition({0.0f, 0.0f, -1.5f});
    driver.RunFor(1.5);
    EXPECT_EQ(world.Business().Products().GetItem(2)->CapacityTracker().Current().Value(), 1);

    // Read before the payment, so that the difference below is the price of this one shelf.
    const double money = world.Currency().Money().Value();
    standAt("Shelves/Shelf 3/Opener/Area", 3.0);
    EXPECT_TRUE(shelf3.IsOpen());
    EXPECT_DOUBLE_EQ(world.Currency().Money().Value(), money - shelf3.Config().OpenPrice);
    EXPECT_TRUE(scene.Find(AreaOf("Shelves/Shelf 3/Shelf"))->ActiveSelf()) << "the open shelf shows itself";
}

} // namespace
