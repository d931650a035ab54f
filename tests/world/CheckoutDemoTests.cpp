// The checkout scene as world-demo runs it: the stand-in's new game, the visitors it sends, and
// the saves it writes.
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/Template.h"
#include "state/BusinessState.h"
#include "state/ServicePlaceState.h"
#include "state/ServicePlaceStateCollection.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SavingGame.h"
#include "support/TemporaryFolder.h"
#include "visitors/common/Visitor.h"
#include "world/service/ServiceGroup.h"
#include "worlddemo/CheckoutFeeder.h"
#include "worlddemo/WorldDemoScene.h"
#include "worlddemo/WorldStandIn.h"

namespace {

constexpr const char* Checkout = "Scenes/World/Checkout.json";
constexpr const char* CounterArea = "Checkouts/Checkout 1/Counter/Player area";

class CheckoutDemo : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    }
    void TearDown() override {
        driver.Scenes().UnloadAll();
        Engine::DataFolder::ClearOverride();
        Engine::Resources::SetRoot(_previousRoot);
    }

    Game::Core::ServicePlaceState& Place() const { return *world->Business().ServicePlaces().GetItem(1); }
    void StandAtTheCounter() { scene.Find("Player")->SetPosition(scene.Find(CounterArea)->Position()); }

    Engine::HeadlessDriver driver;
    Engine::Scene& scene = driver.Scenes().CreateScene("World");
    WorldDemo::WorldStandIn* world = nullptr;

private:
    std::string _previousRoot;
};

// The feeder's visitors queue, are served while the player stands at the counter, pay onto the
// money stack and walk back into their pools; none is lost on the way.
TEST_F(CheckoutDemo, SentVisitorsAreServedPayAndGoBackToTheirPools) {
    world = &WorldDemo::Load(scene, Checkout);
    WorldDemo::CheckoutFeeder* feeder = WorldDemo::FeedCheckouts(scene, *world);
    ASSERT_NE(feeder, nullptr) << "the checkout scene has a door, a checkout and open shelves";
    StandAtTheCounter();

    driver.RunFor(4 * WorldDemo::VisitorInterval + 1.0f);
    EXPECT_EQ(feeder->Sent(), 4);
    EXPECT_EQ(Place().VisitorsInside().Count() + feeder->Paid(), feeder->Sent())
        << "every visitor sent is at the checkout until it has paid";
    driver.RunFor(60.0);
    EXPECT_GE(feeder->Paid(), 5) << "served every 4 s, the queue keeps moving";
    EXPECT_GT(Place().MoneyStack().Value(), 0.0) << "they paid onto the stack";
    // Visitors walk from the counter to the door in a few seconds: only the latest paid and the
    // ones still at the checkout are out of their pools.
    EXPECT_LE(feeder->Walking(), static_cast<std::size_t>(Place().VisitorsInside().Count() + 3));
    EXPECT_LT(feeder->Walking(), static_cast<std::size_t>(feeder->Sent()));
}

// A save with visitors queued at the checkout writes what each carries.
TEST_F(CheckoutDemo, ASaveRecordsTheProductsOfTheVisitorsQueuedAtTheCheckout) {
    TestSupport::TemporaryFolder folder("grocer-world-demo");
    Engine::DataFolder::SetOverride(folder.Path());
    world = &WorldDemo::Load(scene, Checkout, true);
    auto& group = *scene.FindFirst<Game::GameWorld::Service::ServiceGroup>();
    const std::shared_ptr<const Engine::Template> shopper = Engine::Template::Load("Visitors/Shopper");
    const std::vector<std::vector<int>> carried = {{1, 2}, {2}, {2, 2}};
    for (const std::vector<int>& ids : carried) {
        auto& visitor = *shopper->Instantiate(scene, nullptr, {-5.0f, 0.0f, 6.0f}, Engine::Quaternion::Identity())
                             .GetComponent<Game::Visitors::Common::Visitor>();
        visitor.Info().ProductsIds = ids;
        ASSERT_TRUE(group.TryAddVisitor(visitor));
    }
    driver.RunFor(1.0); // on their way to the queue: the cashier has served none of them yet

    auto* scheduler = scene.FindFirst<Game::Core::SavingGame>();
    ASSERT_NE(scheduler, nullptr) << "the scene has its save scheduler";
    scheduler->Save(false);
    driver.Step(1.0 / 60.0);
    ASSERT_FALSE(scheduler->IsFailing()) << scheduler->FailureReason();
    EXPECT_FALSE(scheduler->IsSavingRequired());

    const Game::Core::GameInfoStateData saved = Game::Core::LocalFileStorage(folder.Path()).Load();
    const Game::Core::ServicePlaceStateData* place = nullptr;
    for (const auto& record : saved.World.Business.ServicePlaces.Content) {
        place = record.Id == 1 ? &record : place;
    }
    ASSERT_NE(place, nullptr);
    std::vector<std::vector<int>> savedIds;
    for (const auto& visitor : place->VisitorsInside.Content) {
        savedIds.push_back(visitor.productIds);
    }
    EXPECT_EQ(savedIds, carried);
    EXPECT_DOUBLE_EQ(saved.World.Currency.Money.ToDouble(), WorldDemo::StartMoney) << "the demo's game was written";
}

// Without a save folder the demo writes nothing, wherever the data folder points.
TEST_F(CheckoutDemo, WithoutSavesNothingIsWritten) {
    TestSupport::TemporaryFolder folder("grocer-world-demo");
    Engine::DataFolder::SetOverride(folder.Path());
    world = &WorldDemo::Load(scene, Checkout);
    scene.FindFirst<Game::Core::SavingGame>()->Save(true);
    driver.RunFor(1.0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
