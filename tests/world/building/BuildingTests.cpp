/*
 * Sends visitors through a whole shop room scene and checks what the building, its floor and its
 * checkout report on the way. The walking tests start the scene with one value per shelf, spawn a
 * visitor, hand it to the building and run time until the building's leaving event arrives. They
 * subscribe before handing the visitor over, so that the first event is caught. The last test
 * walks nobody: it takes the world down and sets it up again, watching the init flags and the
 * floor's place count.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "state/BusinessState.h"
#include "state/ServicePlaceState.h"
#include "state/ShelfState.h"
#include "state/VisitorsInsideState.h"
#include "support/world/rooms/ShopRoomScene.h"
#include "visitors/common/Visitor.h"
#include "world/World.h"
#include "world/building/Building.h"
#include "world/rooms/ShopRoom.h"
#include "world/rooms/content/StandardRoomContent.h"
#include "world/service/ServiceGroup.h"
#include "world/shelves/ProductsShelf.h"
#include "world/storage/ProductsStorage.h"
#include "worlddemo/WorldStandIn.h"

namespace RoomsTests {

namespace {

using Game::Visitors::Common::Visitor;

// What happens to one visitor on its way through the building, in order.
struct Road {
    std::vector<std::string> Steps;
    // Latched while the scene runs, because the checkout is empty again by the time the visitor is
    // out.
    bool Queued = false;
};

TEST_F(ShopRoomScene, AVisitorWalksInTakesProductsQueuesIsServedPaysAndIsHandedBackEmptyHanded) {
    Start({4, 4, 4}, 11);
    Visitor& visitor = SpawnVisitor();
    Road road;
    // The three handlers compare addresses, so a different visitor is recorded as "other" even if
    // it carries the same products.
    room->VisitorTakenAway().Add([&](Visitor& v) { road.Steps.push_back(&v == &visitor ? "on the floor" : "other"); });
    content->VisitorLeft().Add([&](Visitor& v) {
        // The count is written into the text now, since the product list is emptied once the
        // visitor has paid.
        road.Steps.push_back(&v == &visitor ? "off the floor with " + std::to_string(v.Info().ProductsIds.size())
                                            : "other");
    });
    building->VisitorLeft().Add([&](Visitor& v) { road.Steps.push_back(&v == &visitor ? "out" : "other"); });
    Game::Core::ServicePlaceState& checkout = *standIn->Business().ServicePlaces().GetItem(1);
    const double stackBefore = checkout.MoneyStack().Value();

    ASSERT_TRUE(building->TryAddVisitor(visitor));
    EXPECT_EQ(room->VisitorCount(), 1) << "gathering at the entrance";
    ASSERT_TRUE(RunUntil(
        [&] {
            road.Queued = road.Queued || checkout.VisitorsInside().Count() == 1;
            // The emptiness check has to come first: back() on an empty vector is undefined.
            return !road.Steps.empty() && road.Steps.back() == "out";
        },
        120.0))
        << "the visitor never came out";

    ASSERT_EQ(road.Steps.size(), 3u);
    EXPECT_EQ(road.Steps[0], "on the floor");
    EXPECT_NE(road.Steps[1], "off the floor with 0") << "it took products";
    EXPECT_EQ(road.Steps[2], "out");
    EXPECT_TRUE(road.Queued) << "it was at the checkout";
    EXPECT_TRUE(visitor.Info().ProductsIds.empty()) << "the products are cleared once paid";
    EXPECT_GT(checkout.MoneyStack().Value(), stackBefore) << "it paid onto the money stack";
    EXPECT_EQ(room->VisitorCount(), 0);
    EXPECT_EQ(standIn->Business().Shelves().VisitorsInside().Count(), 0);
    EXPECT_EQ(checkout.VisitorsInside().Count(), 0);
    EXPECT_FALSE(room->IsBusy());
}

TEST_F(ShopRoomScene, AVisitorWhoTookNothingIsHandedBackWithoutEverJoiningTheQueue) {
    Start({0, 0, 0}, 5);
    Visitor& visitor = SpawnVisitor();
    bool out = false;
    bool queued = false;
    building->VisitorLeft().Add([&](Visitor& v) { out = out || &v == &visitor; });
    ASSERT_TRUE(building->TryAddVisitor(visitor));
    ASSERT_TRUE(RunUntil(
        [&] {
            // Two views are sampled at every poll, the group's own count and the state of checkout
            // 1. Once raised the flag stays up, so a short stay in the queue still shows after the
            // visitor has left.
            queued = queued || checkouts->VisitorCount() > 0 ||
                     standIn->Business().ServicePlaces().GetItem(1)->VisitorsInside().Count() > 0;
            return out;
        },
        120.0));
    EXPECT_FALSE(queued);
    // Rules out a visitor that came back empty-handed only because it skipped the shelves.
    EXPECT_GE(visitor.Info().RoomContentPoints.Current(), 1) << "it did visit the floor";
    EXPECT_TRUE(visitor.Info().ProductsIds.empty());
}

TEST_F(ShopRoomScene, TheWorldSetsTheShelvesAndRacksUpBeforeTheBuildingAndTakesAllDownAgain) {
    // The building's floor reads the shelves' state as it is set up: it only works when the
    // shelves come first.
    Start({4, 4, Closed});
    // Both references are taken before Destroy, so the same objects can be asked for their init
    // flag afterwards.
    auto& shelf = Get<Game::GameWorld::ProductsShelf>("World/Shelves/Shelf 1");
    auto& rack = Get<Game::GameWorld::ProductsStorage>("World/Racks/Rack apples");
    ASSERT_TRUE(world->IsInit());
    EXPECT_TRUE(shelf.IsInit());
    EXPECT_TRUE(rack.IsInit());
    EXPECT_TRUE(building->IsInit());
    EXPECT_TRUE(room->IsInit());
    // Two of the three shelves are open, and only open ones count as places.
    EXPECT_EQ(content->PlaceCount(), 2);

    world->Destroy();
    EXPECT_FALSE(world->IsInit());
    EXPECT_FALSE(shelf.IsInit());
    EXPECT_FALSE(rack.IsInit());
    EXPECT_FALSE(building->IsInit());
    EXPECT_FALSE(room->IsInit());
    EXPECT_EQ(content->PlaceCount(), 0);
    EXPECT_FALSE(building->TryAddVisitor(SpawnVisitor())) << "a building taken down takes nobody";
    // A shelf opening now reaches none of the taken-down parts.
    ShelfState(3).FillOpener().Add(50.0);
    EXPECT_EQ(content->PlaceCount(), 0);

    // And it can be set up again, in the same order.
    world->Init();
    EXPECT_TRUE(building->IsInit());
    // Two shelves open from the start plus shelf 3, opened while the world was down: Init reads
    // the current state, not the earlier one.
    EXPECT_EQ(content->PlaceCount(), 3);
    EXPECT_TRUE(building->TryAddVisitor(SpawnVisitor()));
}

} // namespace

} // namespace RoomsTests
