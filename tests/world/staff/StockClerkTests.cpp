/*
 * Runs the stock clerk in a simulated store and checks its round between the product rack and the
 * shelves. A test builds a starting store, steps the rig frame by frame or until a condition
 * holds, and compares what the clerk carries, what the shelves hold and where the figure stands.
 * The parameterised case records a whole round as a list of changes and then checks their order
 * and spacing. The other cases disturb the round: full shelves, a shelf opened or a clerk hired
 * during play, and a teardown halfway. Build has to come first in a case, since the clerks,
 * shelves and capacities it reads come from that store.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/world/staff/StaffRig.h"
#include "time/timer/ProgressTimer.h"

namespace {

using Game::GameWorld::Clerks::StockClerk;
using StaffRig::Frame;
using StaffRig::ShelfStart;
using StaffRig::Start;

class StockClerkTest : public StaffRig::Fixture {};

// What the clerk does, frame by frame: the moments its hands and the shelves change.
struct Change {
    // Seconds counted from the frame index before the step, so frame 0 gives 0. Only differences
    // between two entries are compared, so the constant offset of one frame does not matter.
    double Time;
    int Carried;
    int OnShelves;
};

struct LoadCase {
    const char* Name;
    // Products already on the apple shelf (four places) when the clerk starts.
    int OnShelfAtStart;
    // What the clerk takes on its first round: its hands hold three, and it never takes more
    // than the shelf places left free.
    int FirstLoad;
};

class ClerkWorkCycle : public StockClerkTest, public ::testing::WithParamInterface<LoadCase> {};

// A hired clerk starts at its rack with empty hands, takes one product a second until its hands
// or the shelves are full, carries them to the shelf, puts them down one every 0.2 s asking for a
// save, and goes back to the rack.
TEST_P(ClerkWorkCycle, LoadsOnePerSecondUntilFullThenUnloadsOneEveryFifthOfASecondAndGoesBack) {
    const LoadCase& c = GetParam();
    Build(Start({{1, true, c.OnShelfAtStart}}, {1}));
    StockClerk& clerk = Clerk(1);
    EXPECT_LT(FlatDistance(clerk.GetNode().Position(), LoadPoint(1)), 0.3f) << "a hired clerk starts at its rack";
    EXPECT_EQ(Carried(1), 0) << "and with empty hands";

    std::vector<Change> changes;
    int carried = 0;
    int onShelf = OnShelf(1);
    bool savedBeforeFirstPutDown = false;
    for (int frame = 0; frame < static_cast<int>(14.0 / Frame); ++frame) {
        // Read before the step, because the step that puts a product down also raises the save
        // request; read afterwards, it could not tell an earlier request from that one.
        const bool savingBefore = saving->IsSavingRequired();
        driver.Step(Frame);
        // A put-down lowers the carried count and raises the shelf count in one frame, so it makes
        // one entry, not two. With two products on the shelf at the start the list becomes (1,2),
        // (2,2), (1,3), (0,4) as carried and on shelf.
        if (Carried(1) != carried || OnShelf(1) != onShelf) {
            if (OnShelf(1) != onShelf && OnShelf(1) == c.OnShelfAtStart + 1) {
                savedBeforeFirstPutDown = savingBefore;
            }
            carried = Carried(1);
            onShelf = OnShelf(1);
            changes.push_back({frame * Frame, carried, onShelf});
            ASSERT_LE(carried, 3) << "a clerk carries three at most";
            ASSERT_LE(carried + onShelf, 4) << "nothing is taken beyond the shelf places";
        }
        // Stops at the last put-down, while the clerk still stands at the shelf for the position
        // check below. Running on could also record a second round: an empty shelf that got three
        // products still has one place free.
        if (changes.size() == static_cast<std::size_t>(2 * c.FirstLoad)) {
            break;
        }
    }
    // Must be fatal, since the lookups below index the list without a bounds check.
    ASSERT_EQ(changes.size(), static_cast<std::size_t>(2 * c.FirstLoad)) << "one pick-up and one put-down per product";
    const auto at = [&changes](int index) -> const Change& { return changes[static_cast<std::size_t>(index)]; };
    for (int i = 0; i < c.FirstLoad; ++i) {
        EXPECT_EQ(at(i).Carried, i + 1) << "pick-up " << i;
        EXPECT_EQ(at(i).OnShelves, c.OnShelfAtStart);
        if (i > 0) {
            // Both moments are rounded to whole frames, so their distance can be off by one frame;
            // the extra half absorbs floating-point error.
            EXPECT_NEAR(at(i).Time - at(i - 1).Time, StockClerk::LoadTime, 1.5 * Frame) << "pick-up " << i;
        }
    }
    for (int i = 0; i < c.FirstLoad; ++i) {
        const Change& putDown = at(c.FirstLoad + i);
        EXPECT_EQ(putDown.Carried, c.FirstLoad - i - 1) << "put-down " << i;
        EXPECT_EQ(putDown.OnShelves, c.OnShelfAtStart + i + 1) << "put-down " << i;
        // The entry before the first put-down is the last pick-up, and the walk lies between them,
        // so that gap is checked separately.
        if (i > 0) {
            EXPECT_NEAR(putDown.Time - at(c.FirstLoad + i - 1).Time, StockClerk::UnloadTime, 1.5 * Frame)
                << "put-down " << i;
        }
    }
    EXPECT_GT(at(c.FirstLoad).Time - at(c.FirstLoad - 1).Time, 1.0) << "the clerk walked to the shelf";
    EXPECT_FALSE(savedBeforeFirstPutDown) << "nothing asks for a save before a product is put down";
    EXPECT_TRUE(saving->IsSavingRequired()) << "putting down asks for a save";
    EXPECT_LT(FlatDistance(clerk.GetNode().Position(), Shelf(1).StaffUnloadPoint()->Position()), 0.7f)
        << "the clerk put them down standing at the shelf";

    // Back at the rack for the next round, or to wait there once the shelf is full.
    ASSERT_TRUE(RunUntil([&] { return FlatDistance(clerk.GetNode().Position(), LoadPoint(1)) < 0.7f; }, 10.0))
        << "the empty-handed clerk goes back to its rack";
}

INSTANTIATE_TEST_SUITE_P(Loads, ClerkWorkCycle,
                         ::testing::Values(LoadCase{"EmptyShelfHandsFullAtThree", 0, 3},
                                           LoadCase{"TwoPlacesLeft", 2, 2}, LoadCase{"OnePlaceLeft", 3, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(StockClerkTest, WithEveryShelfPlaceTakenTheClerkWaitsAtItsRackAndTakesNothing) {
    Build(Start({{1, true, 4}}, {1}));
    StockClerk& clerk = Clerk(1);
    // The capacity also counts products in a clerk's hands, so an unchanged value rules out a
    // product that was made but never reached the shelf.
    const int counted = Capacity(1).Current().Value();
    for (int second = 0; second < 6; ++second) {
        Run(1.0);
        EXPECT_EQ(Carried(1), 0) << "at second " << second;
        EXPECT_TRUE(clerk.LoadTimer()->IsActive()) << "it looks again every second";
    }
    EXPECT_EQ(Capacity(1).Current().Value(), counted) << "no product was made";
    EXPECT_LT(FlatDistance(clerk.GetNode().Position(), LoadPoint(1)), 0.7f);

    // A shopper takes one: the clerk brings exactly one.
    Game::GameWorld::Product* taken = nullptr;
    ASSERT_TRUE(Shelf(1).TryGetProduct(taken));
    taken->Destroy();
    ASSERT_TRUE(RunUntil([&] { return OnShelf(1) == 4; }, 15.0)) << "the clerk refills the place";
    // Three hands are free but only one place is, so a clerk that took more than one would still
    // be holding the rest here.
    EXPECT_EQ(Carried(1), 0);
}

TEST_F(StockClerkTest, AShelfThatFillsUpMeanwhileSendsTheClerkOnToAnotherOpenShelfWithRoom) {
    Build(Start({{1, true, 0}, {3, true, 0}}, {1}));
    Game::GameWorld::Clerks::StockClerkProductsUnloader& unloader = *Control(1)->Unloader();
    // The sum is used because the test does not assume which of the two equal shelves the clerk
    // picks first.
    ASSERT_TRUE(RunUntil([&] { return OnShelf(1) + OnShelf(3) == 1; }, 15.0)) << "the first product is put down";
    Game::GameWorld::ProductsShelf* first = unloader.CurrentShelf();
    ASSERT_NE(first, nullptr);
    const int firstId = first->Id();
    const int otherId = firstId == 1 ? 3 : 1;
    EXPECT_EQ(Carried(1), 2);
    // The player fills the shelf before the clerk's next put-down.
    Stock(firstId, 3);
    // The first shelf now holds 1 + 3 = 4, so the two products still in hand can only go to the
    // other one.
    ASSERT_TRUE(RunUntil([&] { return Carried(1) == 0; }, 10.0)) << "the clerk finds room for the rest";
    EXPECT_EQ(OnShelf(firstId), 4);
    EXPECT_EQ(OnShelf(otherId), 2) << "the rest went to the other shelf";
    EXPECT_EQ(unloader.CurrentShelf(), &Shelf(otherId));
}

TEST_F(StockClerkTest, AClerkWhoseShelvesAreAllFullStaysAtItsShelfKeepingWhatItCarriesUntilAPlaceIsFree) {
    Build(Start({{1, true, 0}}, {1}));
    ASSERT_TRUE(RunUntil([&] { return OnShelf(1) == 1; }, 15.0)) << "the first product is put down";
    // The player fills the shelf before the clerk's next put-down.
    Stock(1, 3);
    // Much longer than the retry interval, so several attempts at the full shelf fall within this
    // time.
    Run(8.0);
    EXPECT_EQ(Carried(1), 2) << "nothing is put down on a full shelf, nor thrown away";
    EXPECT_LT(FlatDistance(Clerk(1).GetNode().Position(), Shelf(1).StaffUnloadPoint()->Position()), 0.7f)
        << "the clerk waits at the shelf";
    Game::GameWorld::Product* taken = nullptr;
    ASSERT_TRUE(Shelf(1).TryGetProduct(taken));
    taken->Destroy();
    ASSERT_TRUE(RunUntil([&] { return OnShelf(1) == 4; }, 1.0)) << "a free place is filled within a retry";
    EXPECT_EQ(Carried(1), 1);
}

TEST_F(StockClerkTest, AShelfOpenedLaterIsServed) {
    Build(Start({{1, true, 4}}, {1}));
    Run(3.0);
    ASSERT_EQ(Carried(1), 0) << "shelf 1 is full and shelf 3 closed";
    // Paying the whole opening price opens the shelf in the running world, so the waiting clerk
    // has to notice it without a new build.
    ShelfState(3).FillOpener().Add(ShelfState(3).Config().OpenPrice);
    ASSERT_TRUE(ShelfState(3).IsOpen());
    // Four places need at least two rounds, three products and then one, hence the long limit.
    ASSERT_TRUE(RunUntil([&] { return OnShelf(3) == 4 && Carried(1) == 0; }, 30.0))
        << "the clerk fills the new shelf: " << OnShelf(3) << " on it, " << Carried(1) << " carried";
    EXPECT_EQ(OnShelf(1), 4);
    EXPECT_TRUE(Capacity(1).IsFull());
}

TEST_F(StockClerkTest, AClerkHiredMidGameAppearsAtItsRackAndStartsWorking) {
    Build(Start({{2, true, 0}}, {1}));
    ASSERT_NE(Control(1), nullptr) << "one control per clerk, named after its id";
    ASSERT_NE(Control(2), nullptr);
    EXPECT_EQ(Control(2)->Clerk(), nullptr) << "no figure before hiring";
    EXPECT_EQ(ActiveClerkFigures(), 1);
    Run(1.0);

    business->StockClerks().GetItem(2)->Hire();
    StockClerk& clerk = Clerk(2);
    // No frame has run since the hiring, so the figure must appear within the Hire call itself.
    EXPECT_EQ(ActiveClerkFigures(), 2);
    EXPECT_LT(FlatDistance(clerk.GetNode().Position(), LoadPoint(2)), 0.3f) << "placed at the rack of its product";
    ASSERT_TRUE(RunUntil([&] { return Carried(2) == 1; }, 3.0));
    EXPECT_EQ(clerk.Storage()->At(0).Id(), 2) << "a clerk carries its own product";
    ASSERT_TRUE(RunUntil([&] { return OnShelf(2) == 3; }, 15.0)) << "and puts it on that product's shelf";
}

TEST_F(StockClerkTest, TearingDownSendsTheFigureAndWhatItCarriesBackAndABuildStartsAtTheRackWithEmptyHands) {
    Build(Start({{1, true, 0}}, {1}));
    ASSERT_TRUE(RunUntil([&] { return Carried(1) == 3; }, 6.0));
    // Being well away from the rack with full hands puts the teardown in the middle of the walk,
    // before any put-down.
    ASSERT_TRUE(RunUntil([&] { return FlatDistance(Clerk(1).GetNode().Position(), LoadPoint(1)) > 1.5f; }, 5.0))
        << "on the way to the shelf";
    EXPECT_EQ(Capacity(1).Current().Value(), 3);

    clerks->Destroy();
    EXPECT_EQ(Capacity(1).Current().Value(), 0) << "the carried products are gone, and counted out";
    EXPECT_EQ(ActiveClerkFigures(), 0) << "the figure is back in its pool";
    // Gives a timer or walk left over from the old cycle time to fire, which would show as a
    // product on the shelf.
    Run(2.0);
    EXPECT_EQ(OnShelf(1), 0) << "no callback of the old cycle runs";

    // The same clerks object is started again after Destroy, so Init must work on one that has
    // already run.
    clerks->Init(business->StockClerks());
    Run(Frame);
    EXPECT_EQ(Carried(1), 0);
    EXPECT_LT(FlatDistance(Clerk(1).GetNode().Position(), LoadPoint(1)), 0.3f);
    ASSERT_TRUE(RunUntil([&] { return OnShelf(1) == 3; }, 15.0)) << "the new cycle runs";
}

} // namespace
