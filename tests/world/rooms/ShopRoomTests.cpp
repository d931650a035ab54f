#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "state/BusinessState.h"
#include "state/ShelfState.h"
#include "state/VisitorsInsideState.h"
#include "support/world/rooms/ShopRoomScene.h"
#include "visitors/common/Visitor.h"
#include "visitors/interactable/common/InteractionPlace.h"
#include "world/building/Building.h"
#include "world/money/MoneyStack.h"
#include "world/products/Product.h"
#include "world/products/ProductsCreator.h"
#include "world/rooms/ShopRoom.h"
#include "world/rooms/content/RoomContentEntity.h"
#include "world/rooms/content/StandardRoomContent.h"
#include "world/service/ServiceGroup.h"
#include "world/shelves/ProductPlace.h"
#include "world/shelves/ProductsShelf.h"
#include "worlddemo/WorldStandIn.h"

namespace RoomsTests {

namespace {

using Game::Visitors::Common::Visitor;

// The whole room is let in or turned away by the busy rule: a visitor is taken only while the
// floor has a free place for everyone at the entrance and the checkouts have one for everyone
// inside and at the entrance.
struct BusyCase {
    const char* Name;
    std::vector<int> Shelves;
    // Checkout places left free before the offers (visitors put into the queue); -1: all.
    int CheckoutRoomLeft;
    // Visitors put onto the floor before the offers.
    int OnFloor;
    // How many of six visitors offered at once the building takes.
    int Accepted;
};

class BusyRule : public ShopRoomScene, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyRule, TheBuildingTakesVisitorsOnlyWhileTheFloorAndTheCheckoutsHaveRoomForAllOfThem) {
    const BusyCase& c = GetParam();
    Start(c.Shelves);
    int checkoutRoom = checkouts->GetFreePlacesCount();
    ASSERT_GE(checkoutRoom, 3) << "the scene's checkout should hold a few visitors";
    while (c.CheckoutRoomLeft >= 0 && checkoutRoom > c.CheckoutRoomLeft) {
        ASSERT_TRUE(checkouts->TryAddVisitor(SpawnVisitor({1}, {5.5f, 0.0f, 4.0f})));
        checkoutRoom = checkouts->GetFreePlacesCount();
    }
    for (int i = 0; i < c.OnFloor; ++i) {
        ASSERT_TRUE(content->TryAddVisitor(SpawnVisitor({}, {0.0f, 0.0f, 0.0f})));
    }
    int accepted = 0;
    for (int i = 0; i < 6; ++i) {
        accepted += building->TryAddVisitor(SpawnVisitor()) ? 1 : 0;
    }
    EXPECT_EQ(accepted, c.Accepted);
    EXPECT_TRUE(room->IsBusy()) << "six offers are more than the room takes";
    EXPECT_EQ(room->GetFreePlacesCount(), checkoutRoom - c.Accepted - c.OnFloor)
        << "the checkouts' free places less everyone at the entrance and on the floor";
}

INSTANTIATE_TEST_SUITE_P(
    ShopRoom, BusyRule,
    ::testing::Values(BusyCase{"TwoOpenShelvesTakeTwoThenTheEntranceFillsTheFloor", {4, 4, Closed}, -1, 0, 2},
                      BusyCase{"AThirdOpenShelfMakesRoomForAThird", {4, 4, 4}, -1, 0, 3},
                      BusyCase{"EmptyShelvesAreStillPlaces", {0, 0, 0}, -1, 0, 3},
                      BusyCase{"AVisitorOnTheFloorLeavesRoomForTwo", {4, 4, 4}, -1, 1, 2},
                      BusyCase{"EveryCheckoutPlaceTakenMakesItBusyWithAnEmptyFloor", {4, 4, 4}, 0, 0, 0},
                      BusyCase{"OneCheckoutPlaceLeftTakesOne", {4, 4, 4}, 1, 0, 1},
                      BusyCase{"TwoCheckoutPlacesAndOneOnTheFloorTakeOneMore", {4, 4, 4}, 2, 1, 1}),
    [](const ::testing::TestParamInfo<BusyCase>& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(ShopRoomScene, TheRoomBecomesFreeAgainAsTheEntranceHandsItsVisitorsOn) {
    Start({4, 4, Closed});
    ASSERT_TRUE(building->TryAddVisitor(SpawnVisitor()));
    ASSERT_TRUE(building->TryAddVisitor(SpawnVisitor()));
    ASSERT_TRUE(room->IsBusy());
    // The two walk onto the floor and take its two places, so the room stays busy; once one of
    // them has left the floor it has room again.
    EXPECT_TRUE(RunUntil([&] { return content->VisitorCount() == 2; }, 20.0));
    EXPECT_TRUE(room->IsBusy());
    EXPECT_TRUE(RunUntil([&] { return !room->IsBusy(); }, 60.0));
    EXPECT_TRUE(building->TryAddVisitor(SpawnVisitor()));
}

// The shelf a visitor goes to next: one with products of a kind it lacks first, an empty one of
// a kind it lacks otherwise; never a closed one, a busy one or a kind it carries.
struct ChoiceCase {
    const char* Name;
    std::vector<int> Shelves;
    std::vector<int> Carried;
    // A shelf whose one place another visitor takes first; 0 for none.
    int BusyShelf;
    std::set<int> Expected;
};

class ShelfChoice : public ShopRoomScene, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ShelfChoice, TheVisitorIsSentToAStockedShelfOfAMissingKindBeforeAnEmptyOne) {
    const ChoiceCase& c = GetParam();
    Start(c.Shelves, 7);
    if (c.BusyShelf != 0) {
        ASSERT_TRUE(Entity(c.BusyShelf).GetInteractionPlace()->TryAddVisitor(SpawnVisitor()));
    }
    Visitor& visitor = SpawnVisitor({});
    visitor.Info().ProductsIds = c.Carried;
    std::set<int> chosen;
    for (int draw = 0; draw < 40; ++draw) {
        chosen.insert(ShelfOfPlace(content->TryGetFreePlace(visitor)));
    }
    std::set<int> expected = c.Expected;
    if (expected.empty()) {
        expected.insert(0); // no place
    }
    EXPECT_EQ(chosen, expected) << "the shelves chosen over 40 draws";
    EXPECT_EQ(content->TryAddVisitor(visitor), !c.Expected.empty());
}

INSTANTIATE_TEST_SUITE_P(StandardRoomContent, ShelfChoice,
                         ::testing::Values(ChoiceCase{"AnyStockedShelfOfAMissingKind", {4, 4, 4}, {}, 0, {1, 2, 3}},
                                           ChoiceCase{"AStockedShelfBeatsAnEmptyOne", {0, 4, 4}, {2}, 0, {3}},
                                           ChoiceCase{"EmptyShelvesWhenNoStockedOneIsLeft", {0, 4, 0}, {2}, 0, {1, 3}},
                                           ChoiceCase{"NeverAKindItCarries", {4, 4, 4}, {1, 2, 3}, 0, {}},
                                           ChoiceCase{"AClosedShelfIsSkipped", {4, 4, Closed}, {1}, 0, {2}},
                                           ChoiceCase{"ABusyShelfIsSkipped", {4, 4, 4}, {1}, 2, {3}}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(ShopRoomScene, AClosedShelfBecomesChoosableTheMomentItOpens) {
    Start({4, 4, Closed});
    Visitor& visitor = SpawnVisitor({1, 2});
    ASSERT_EQ(content->TryGetFreePlace(visitor), nullptr);
    EXPECT_EQ(content->PlaceCount(), 2);
    ShelfState(3).FillOpener().Add(50.0);
    ASSERT_TRUE(ShelfState(3).IsOpen());
    EXPECT_TRUE(Entity(3).IsOpen());
    EXPECT_EQ(content->PlaceCount(), 3) << "its place counts at once";
    EXPECT_EQ(ShelfOfPlace(content->TryGetFreePlace(visitor)), 3);
}

TEST_F(ShopRoomScene, EachVisitorWantsANumberOfShelvesDrawnFromTheRangeWithBothEnds) {
    Start({4, 4, 4});
    std::set<int> targets;
    for (int i = 0; i < 300; ++i) {
        Visitor& visitor = SpawnVisitor({}, {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(content->TryAddVisitor(visitor));
        EXPECT_EQ(visitor.Info().RoomContentPoints.Current(), 0) << "a new visitor has visited nothing";
        targets.insert(visitor.Info().RoomContentPoints.Target());
        Visitor* taken = nullptr;
        ASSERT_TRUE(content->TryGetVisitor(taken));
        ASSERT_EQ(taken, &visitor);
        taken->Destroy();
    }
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(content->VisitorCount(), 0);
    EXPECT_EQ(standIn->Business().Shelves().VisitorsInside().Count(), 0);

    // A restored visitor keeps the visits it had made.
    Visitor& restored = SpawnVisitor({1, 2}, {0.0f, 0.0f, 0.0f});
    restored.Info().RoomContentPoints.SetCountVisitsTarget(1, 2);
    ASSERT_TRUE(content->TryLoadVisitor(restored));
    EXPECT_EQ(restored.Info().RoomContentPoints.Current(), 2);
    EXPECT_GE(restored.Info().RoomContentPoints.Target(), 1);
    EXPECT_LE(restored.Info().RoomContentPoints.Target(), 3);
    EXPECT_EQ(standIn->Business().Shelves().VisitorsInside().Count(), 1);
}

// A visitor goes from shelf to shelf until it has made the visits it wants or no shelf of a
// kind it lacks is left, and takes a kind at each.
struct VisitsCase {
    int Target;
    int Visits;
};

class FloorVisits : public ShopRoomScene, public ::testing::WithParamInterface<VisitsCase> {};

TEST_P(FloorVisits, AVisitorLeavesTheFloorAfterItsVisitsWithOneKindFromEachShelf) {
    Start({4, 4, 4}, static_cast<std::uint64_t>(GetParam().Target));
    Visitor& visitor = SpawnVisitor({}, {0.0f, 0.0f, 0.0f});
    Visitor* released = nullptr;
    content->VisitorLeft().Add([&](Visitor& v) { released = &v; });
    ASSERT_TRUE(content->TryAddVisitor(visitor));
    visitor.Info().RoomContentPoints.SetTarget(GetParam().Target);
    ASSERT_TRUE(RunUntil([&] { return released != nullptr; }, 60.0)) << "the visitor never left the floor";
    EXPECT_EQ(released, &visitor);
    EXPECT_EQ(visitor.Info().RoomContentPoints.Current(), GetParam().Visits);
    std::vector<int> kinds = visitor.Info().ProductsIds;
    std::sort(kinds.begin(), kinds.end());
    const auto distinct = static_cast<int>(std::unique(kinds.begin(), kinds.end()) - kinds.begin());
    EXPECT_EQ(distinct, GetParam().Visits) << "one kind from each shelf visited, never one it had";
    EXPECT_EQ(content->VisitorCount(), 0);
    EXPECT_EQ(standIn->Business().Shelves().VisitorsInside().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(StandardRoomContent, FloorVisits,
                         ::testing::Values(VisitsCase{1, 1}, VisitsCase{2, 2}, VisitsCase{3, 3}, VisitsCase{5, 3}),
                         [](const ::testing::TestParamInfo<VisitsCase>& testInfo) {
                             return "Target" + std::to_string(testInfo.param.Target);
                         });

TEST_F(ShopRoomScene, APickedProductGoesIntoTheVisitorsListAndShrinksAwayIn0_3Seconds) {
    Start({1, 4, 4});
    Game::GameWorld::Product* product =
        Get<Game::GameWorld::ProductPlace>("World/Shelves/Shelf 1/Shelf/Places/Place 0").CurrentProduct();
    ASSERT_NE(product, nullptr);
    Engine::Node& item = product->GetNode();
    Visitor& visitor = SpawnVisitor({3});
    ASSERT_TRUE(Entity(1).TryPickUpProduct(visitor));
    EXPECT_EQ(visitor.Info().ProductsIds, (std::vector<int>{3, 1}));
    EXPECT_EQ(OnShelf(1), 0);
    EXPECT_FALSE(Entity(1).TryPickUpProduct(visitor)) << "the shelf is empty now";
    EXPECT_EQ(visitor.Info().ProductsIds.size(), 2u);

    driver.StepFrames(10, Frame); // 0.16 s
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_GT(item.LocalScale().x, 0.0f);
    EXPECT_LT(item.LocalScale().x, 0.9f) << "shrinking";
    driver.StepFrames(10, Frame); // 0.31 s
    EXPECT_FALSE(item.ActiveSelf()) << "back in its pool";
    EXPECT_FLOAT_EQ(item.LocalScale().x, 1.0f) << "at full size for its next use";
}

TEST_F(ShopRoomScene, AtAShelfOfOneAVisitorTakesOneAndAtAFullerOneTwoAboutHalfTheTime) {
    // Only shelf 2 is of a kind the visitors lack, so each visits it once and leaves.
    Start({0, 1, Closed}, 3);
    auto& creator = Get<Game::GameWorld::ProductsCreator>("World/Products");
    auto& shelf = *Entity(2).GetProductsShelf();
    std::vector<Visitor*> released;
    content->VisitorLeft().Add([&](Visitor& v) { released.push_back(&v); });
    // What a visitor took is read off the shelf: once off the floor it goes on to the checkout,
    // which may clear its list.
    auto visit = [&]() -> int {
        Visitor& visitor = SpawnVisitor({1}, {0.6f, 0.0f, 3.0f});
        released.clear();
        const int before = OnShelf(2);
        EXPECT_TRUE(content->TryAddVisitor(visitor));
        visitor.Info().RoomContentPoints.SetTarget(1);
        EXPECT_TRUE(RunUntil([&] { return !released.empty(); }, 20.0));
        return before - OnShelf(2);
    };
    EXPECT_EQ(visit(), 1) << "one product on the shelf";
    EXPECT_EQ(OnShelf(2), 0);

    constexpr int Visits = 120;
    int twice = 0;
    for (int i = 0; i < Visits; ++i) {
        while (OnShelf(2) < 4) {
            ASSERT_TRUE(shelf.TryAddProduct(*creator.Create(2)));
        }
        const int taken = visit();
        ASSERT_TRUE(taken == 1 || taken == 2) << taken << " at visit " << i;
        twice += taken == 2 ? 1 : 0;
    }
    // 499 in 1000: about 60 of 120; the bounds are four and a half deviations wide.
    EXPECT_GT(twice, 35);
    EXPECT_LT(twice, 85);
}

} // namespace

} // namespace RoomsTests
