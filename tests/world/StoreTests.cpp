/*
 * Checks the store piece by piece on the shared rig: the carried stack, the racks, the shelves and
 * the bin. A test first calls Build with the money and, where needed, the saved business data,
 * then fills the hands or enters an area, and runs time up to the edge of a timer. Products move
 * between hands, shelves and pools, while the capacity trackers and the save request are checked
 * beside them. Many checks stop one frame before a tick and then run that frame, so they pin the
 * period from both sides.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "state/ProductState.h"
#include "support/world/StoreRig.h"

namespace {

using WorldRig::Frame;
using WorldRig::OpenShelves;

// Gives the plain tests their suite name and is the base of the two fixtures with parameters
// below.
class StoreTest : public WorldRig::Store {};

// --- What the player carries -------------------------------------------------------------------

TEST_F(StoreTest, TakingAKindFromTheMiddleTakesTheTopmostOfItAndTheOnesAboveSlideDownInHalfASecond) {
    Build(0.0);
    // The list runs from the bottom of the stack to the top. Kind 1 is at indices 0 and 2, so the
    // take below must remove index 2 and leave 1, 2, 2, 2.
    Carry({1, 2, 1, 2, 2});
    Game::GameWorld::Product* taken = nullptr;
    ASSERT_TRUE(storage->TryGetProduct(1, taken));
    EXPECT_EQ(taken->Id(), 1);
    EXPECT_EQ(CarriedIds(), (std::vector<int>{1, 2, 2, 2}));
    const float apple = storage->At(0).Height();
    const float bread = storage->At(1).Height();
    EXPECT_FLOAT_EQ(storage->CurrentHeight(), apple + 3 * bread);
    // The product that was above the gap is still where it was, then slides down.
    const float before = storage->At(2).GetNode().LocalPosition().y;
    // This product was fourth, standing on an apple, a bread and an apple. With the second apple
    // gone its place is apple + bread, which is where the slide must end.
    EXPECT_FLOAT_EQ(before, apple + bread + apple);
    Run(0.25);
    const float halfway = storage->At(2).GetNode().LocalPosition().y;
    EXPECT_LT(halfway, before);
    EXPECT_GT(halfway, apple + bread);
    // The second quarter completes the half second, and the extra frame makes sure the slide has
    // ended.
    Run(0.25 + Frame);
    for (int i = 0; i < storage->Count(); ++i) {
        // The lowest product is the one apple left, so product 3, for example, rests at apple + 2
        // * bread.
        const float below = i == 0 ? 0.0f : apple + static_cast<float>(i - 1) * bread;
        EXPECT_FLOAT_EQ(storage->At(i).GetNode().LocalPosition().y, below) << "product " << i;
    }
    EXPECT_FALSE(storage->TryGetProduct(3, taken)) << "nothing of a kind not carried";
}

TEST_F(StoreTest, CarriedProductsCountInTheirKindsCapacityUntilTheyLeaveTheHands) {
    Build(0.0);
    auto& apples = business->Products().GetItem(1)->CapacityTracker();
    Carry({1, 1, 2});
    EXPECT_EQ(apples.Current().Value(), 2);
    Game::GameWorld::Product* top = nullptr;
    ASSERT_TRUE(storage->TryGetProduct(top));
    EXPECT_EQ(top->Id(), 2) << "the plain take is from the top";
    // The bread is gone, so this take gets the upper of the two apples and the apple count drops
    // from 2 to 1.
    ASSERT_TRUE(storage->TryGetProduct(top));
    EXPECT_EQ(apples.Current().Value(), 1);
}

// --- Racks ---------------------------------------------------------------------------------------

struct RackCase {
    const char* Name;
    // Pairs of a shelf id and the number of products already on that shelf.
    std::vector<std::pair<int, int>> OpenShelves;
    int Carried;
};

class RackLimits : public StoreTest, public ::testing::WithParamInterface<RackCase> {};

TEST_P(RackLimits, ARackGivesOneProductASecondUntilTheHandsOrTheShelfPlacesAreFull) {
    Build(0.0, OpenShelves(GetParam().OpenShelves));
    Enter(RackNode());
    // One frame short of the first tick; the single frame run next must bring the first product.
    Run(1.0 - Frame);
    EXPECT_EQ(storage->Count(), 0) << "nothing before the first second";
    Run(Frame);
    EXPECT_EQ(storage->Count(), 1);
    EXPECT_TRUE(saving->IsSavingRequired()) << "each product picked up asks for a save";
    // Thirteen seconds in all, well past the seven that the largest case needs, so the count has
    // stopped at its limit and not for lack of time.
    Run(12.0);
    EXPECT_EQ(storage->Count(), GetParam().Carried);
    EXPECT_FALSE(RackNode().GetComponent<Game::GameWorld::ProductsStorage>()->Timer()->IsActive());
}

// Shelf 1 has 4 places: empty it allows 4 products, with 3 on it 4 - 3 = 1. With shelf 3 open as
// well, the hands stop the rack at 7.
INSTANTIATE_TEST_SUITE_P(Limits, RackLimits,
                         ::testing::Values(RackCase{"ShelfPlaces", {{1, 0}}, 4},
                                           RackCase{"ShelfPlacesLessThoseOnTheShelf", {{1, 3}}, 1},
                                           RackCase{"Hands", {{1, 0}, {3, 0}}, 7}),
                         [](const ::testing::TestParamInfo<RackCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(StoreTest, LeavingTheRackStopsIt) {
    Build(0.0);
    Enter(RackNode());
    Run(0.5);
    Leave(RackNode());
    // Long enough for several products if the timer were still running after the player left.
    Run(3.0);
    EXPECT_EQ(storage->Count(), 0);
}

// --- Shelves -------------------------------------------------------------------------------------

TEST_F(StoreTest, AShelfTakesItsKindFromTheHandsOneEveryQuarterSecondUntilFullAndThenAsksForASave) {
    Build(0.0, OpenShelves({{1, 0}, {3, 0}}));
    // Six apples for four places, with one bread among them. The shelf takes indices 6, 5, 4 and
    // 3, which leaves 1, 1, 2.
    Carry({1, 1, 2, 1, 1, 1, 1});
    Enter(Shelf(1).GetNode());
    Run(0.25 - Frame);
    EXPECT_EQ(OnShelf(1), 0);
    Run(Frame);
    EXPECT_EQ(OnShelf(1), 1);
    EXPECT_FALSE(saving->IsSavingRequired());
    Run(0.5);
    EXPECT_EQ(OnShelf(1), 3);
    Run(0.25);
    EXPECT_EQ(OnShelf(1), 4);
    EXPECT_TRUE(saving->IsSavingRequired()) << "a full shelf asks for a save";
    // Four more periods pass, and the full shelf must not take a fifth apple although two are
    // still in the hands.
    Run(1.0);
    EXPECT_EQ(OnShelf(1), 4);
    EXPECT_EQ(CarriedIds(), (std::vector<int>{1, 1, 2})) << "the topmost apples went first; bread stays";
}

TEST_F(StoreTest, AShelfStopsWhenTheHandsHaveNoneOfItsKindAndAsksForASave) {
    Build(0.0);
    Carry({2, 1});
    Enter(Shelf(1).GetNode());
    Run(0.25);
    EXPECT_EQ(OnShelf(1), 1);
    EXPECT_FALSE(saving->IsSavingRequired());
    // The first tick took the only apple. This second tick finds none, and that is what stops the
    // timer and asks for the save.
    Run(0.25);
    EXPECT_TRUE(saving->IsSavingRequired());
    EXPECT_FALSE(Shelf(1).LoadTimer()->IsActive());
    EXPECT_EQ(CarriedIds(), (std::vector<int>{2}));
}

struct RestoreCase {
    const char* Name;
    int ShelfId;
    bool Open;
    // Saved is the count written in the shelf's record, Restored the count expected on the shelf
    // after the start.
    int Saved;
    int Restored;
};

class ShelfRestore : public StoreTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ShelfRestore, AShelfPutsBackTheSavedProductsCutAtItsPlacesAndAClosedOneNone) {
    const RestoreCase& c = GetParam();
    Game::Core::BusinessStateData data;
    data.Shelves.Content.push_back({.Id = c.ShelfId, .IsOpen = c.Open, .FillOpenPrice = 0.0, .ProductsCount = c.Saved});
    Build(0.0, data);
    EXPECT_EQ(OnShelf(c.ShelfId), c.Restored);
    // The products standing in the places must agree with the count checked above.
    EXPECT_EQ(Shelf(c.ShelfId).PlaceGroup()->ProductsCount(), c.Restored);
}

// A count of 3 fits, 9 is cut to the 4 places, and the closed shelf drops its 3.
INSTANTIATE_TEST_SUITE_P(Counts, ShelfRestore,
                         ::testing::Values(RestoreCase{"Some", 1, true, 3, 3},
                                           RestoreCase{"MoreThanPlaces", 1, true, 9, 4},
                                           RestoreCase{"Closed", 2, false, 3, 0}),
                         [](const ::testing::TestParamInfo<RestoreCase>& testInfo) {
                             return std::string(testInfo.param.Name);
                         });

TEST_F(StoreTest, OnlyTheFirstClosedShelfIsInViewAndOpeningItBringsTheNext) {
    Build(2000.0);
    // The index counts from zero while shelf ids start at 1: index 1 is shelf 2, the first closed
    // one.
    EXPECT_EQ(shelves->NextOpenShelfIndex(), 1);
    EXPECT_TRUE(Shelf(1).GetNode().ActiveSelf());
    EXPECT_TRUE(Shelf(2).GetNode().ActiveSelf());
    EXPECT_FALSE(Shelf(3).GetNode().ActiveSelf()) << "the shelf after the first closed one waits";
    // The payment opens the shelf within the call; no frame is run before the checks that follow.
    ShelfState(2).FillOpener().Add(1000.0);
    ASSERT_TRUE(ShelfState(2).IsOpen());
    EXPECT_EQ(shelves->NextOpenShelfIndex(), 2);
    EXPECT_TRUE(Shelf(3).GetNode().ActiveSelf()) << "visible even though its prestige is not met yet";
    EXPECT_EQ(ShelfState(2).ProductsCounter().MaxValue().Value(), 4) << "the opened shelf's places count";
}

// --- The bin -------------------------------------------------------------------------------------

TEST_F(StoreTest, TheBinTakesTheTopProductAfterHalfASecondThenOneEveryQuarterAndSendsItBackToItsPool) {
    Build(0.0);
    Carry({1, 2, 1});
    // Kept before the bin takes it, because afterwards the hands no longer lead to this product.
    Game::GameWorld::Product& top = storage->At(2);
    Enter(*scene.Find("Trash"));
    Run(0.5 - Frame);
    EXPECT_EQ(storage->Count(), 3);
    Run(Frame);
    EXPECT_EQ(CarriedIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(top.GetNode().ActiveSelf()) << "still flying";
    Run(0.25);
    EXPECT_EQ(CarriedIds(), (std::vector<int>{1}));
    Run(0.25);
    EXPECT_TRUE(storage->IsEmpty());
    // The last product left the hands at 1.0 s; this second lets the flights end before the pool
    // is checked.
    Run(1.0);
    EXPECT_FALSE(top.GetNode().ActiveSelf()) << "back in its pool once it has landed";
    EXPECT_EQ(business->Products().GetItem(1)->CapacityTracker().Current().Value(), 0);
    EXPECT_FALSE(trash->LoadTimer()->IsActive()) << "with empty hands the bin waits";
}

} // namespace
