/*
 * Checks that game state survives loading and saving: records go into the state objects, and
 * GetStateData must give back equal ones. The exceptions are checked on their own, such as staff
 * who are not hired, records with unknown ids, the save date and the constants of SystemInfo. The
 * last two depend on process-wide state, the current clock and the unique id generator, which the
 * tests set before they compare.
 */
#include <gtest/gtest.h>
#include <vector>

#include "core/UniqueIdGenerator.h"
#include "engine/core/Clock.h"
#include "state/OfflineEarnings.h"
#include "state/SystemInfo.h"
#include "state/TutorialInfo.h"
#include "state/WorldState.h"
#include "support/state/StateTestSupport.h"

namespace {

using namespace Game::Core;
using StateTests::SmallStore;
using StateTests::SmallStoreWithFreeStart;
using StateTests::Visitors;
using Zelt::ScientificNotation::ScientificNotationData;

// Keeps the order of the records, so comparing with a list of ids checks the order of a save as
// well as its content. It takes any content whose records have an Id.
std::vector<int> Ids(const auto& content) {
    std::vector<int> ids;
    for (const auto& record : content) {
        ids.push_back(record.Id);
    }
    return ids;
}

TEST(StateData, SavingRightAfterLoadingWritesEverythingButOnlyHiredStaff) {
    WorldState world(SmallStoreWithFreeStart(), WorldStateData{});
    const BusinessStateData saved = world.Business().GetStateData();

    EXPECT_EQ(Ids(saved.Products.Content), (std::vector<int>{1, 2, 3})) << "every product, even at level 0";
    EXPECT_EQ(saved.Products.Content[0].Level, 1) << "the product of the free shelf opened at level 1";
    EXPECT_EQ(saved.Products.Content[1].Level, 0);
    EXPECT_EQ(Ids(saved.Shelves.Content), (std::vector<int>{11, 12, 13, 14})) << "every shelf";
    EXPECT_TRUE(saved.Shelves.Content[0].IsOpen);
    EXPECT_EQ(Ids(saved.ServicePlaces.Content), (std::vector<int>{21, 22})) << "every service place";
    EXPECT_TRUE(saved.StockClerks.Content.empty()) << "open but not hired clerks are not written";
    EXPECT_TRUE(saved.Cashiers.Content.empty()) << "open but not hired cashiers are not written";

    // Clerk 2 is still closed in this store, since product 2 is at level 0, while cashier 31 is
    // open with its checkout. Both are written after Hire, so being hired decides what is saved,
    // not being open.
    world.Business().StockClerks().GetItem(2)->Hire();
    world.Business().Cashiers().GetItem(31)->Hire();
    const BusinessStateData afterHiring = world.Business().GetStateData();
    ASSERT_EQ(afterHiring.StockClerks.Content.size(), 1u);
    EXPECT_EQ(afterHiring.StockClerks.Content[0], (StockClerkStateData{2, true}));
    ASSERT_EQ(afterHiring.Cashiers.Content.size(), 1u);
    EXPECT_EQ(afterHiring.Cashiers.Content[0], (CashierStateData{31, true}));
}

TEST(StateData, RecordsOfUnknownIdsAreDroppedAtTheNextSave) {
    BusinessStateData data;
    // The ids 77, 99, 55 and 66 are not in the small store. Product 1 is known and stands beside
    // 77, so the drop has to work record by record and not by refusing the whole list.
    data.Products.Content = {{1, 2}, {77, 5}};
    data.Shelves.Content = {{99, true, 0.0, 3}};
    data.StockClerks.Content = {{55, true}};
    data.Cashiers.Content = {{66, true}};
    BusinessState business(SmallStore(), data);
    const BusinessStateData saved = business.GetStateData();
    EXPECT_EQ(Ids(saved.Products.Content), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(saved.Shelves.Content), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_TRUE(saved.StockClerks.Content.empty());
    EXPECT_TRUE(saved.Cashiers.Content.empty());
}

// A game well under way: levels, part-paid and open shelves with products, visitors among the
// shelves and at a checkout, money on the stacks (one amount beyond 10^14, kept in scientific
// notation), hired staff, bonuses. Written in the order the state writes it.
GameInfoStateData GameUnderWay() {
    GameInfoStateData data;
    // A save writes version code 1 and a false IsNew whatever was loaded, so other values here
    // would break the comparison after the round trip.
    data.SystemInfo = SystemInfoStateData{
        1, false, "0f8fad5b-d9cb-469f-a165-70867728950e", "", 133'000'000'000'000'000, 5432, true, 60, 812};
    data.TutorialInfo.IsTutorialCompleted = true;
    data.World.Currency.Gems = 12;
    data.World.Currency.Money = ScientificNotationData(1.5e20);
    BusinessStateData& business = data.World.Business;
    // Levels must lie within the configured range, because loading clamps them and a clamped level
    // would not come back equal.
    business.Products.Content = {{1, 6}, {2, 3}, {3, 0}};
    business.Shelves.VisitorsInside = Visitors({{1, 1, 2}, {2}, {}});
    // Shelves 13 and 14 are closed and carry 0 products, because a closed shelf loads empty and a
    // count would be lost. The 120.5 already paid for shelf 13 does survive.
    business.Shelves.Content = {{11, true, 50.0, 7}, {12, true, 100.0, 3}, {13, false, 120.5, 0}, {14, false, 0.0, 0}};
    ServicePlaceStateData first{21, true, 30.0, Visitors({{1, 2}, {2, 2}}), ScientificNotationData(456.75)};
    ServicePlaceStateData second{22, false, 12.0, Visitors({}), ScientificNotationData(2.5e15)};
    business.ServicePlaces.Content = {first, second};
    // Clerk 3 and cashier 32 are left out because a save skips staff who are not hired; a record
    // with false would not come back.
    business.StockClerks.Content = {{1, true}, {2, true}};
    business.Cashiers.Content = {{31, true}};
    data.OfflineEarnings = OfflineEarningsStateData{0.25f, 3};
    return data;
}

TEST(StateData, LoadingAndSavingAGameUnderWayGivesTheSameRecord) {
    // The clock is replaced before SystemInfo is built. It is not moved during the test, so the
    // play time stays at the loaded 5432 and the save date can be compared exactly.
    Engine::FakeClock clock(Engine::DateTime::FromDate(2026, 3, 4, 5, 6, 7, Engine::DateTimeKind::Utc));
    Engine::ScopedClock useClock(clock);
    const GameInfoStateData loaded = GameUnderWay();

    SystemInfo systemInfo(loaded.SystemInfo);
    TutorialInfo tutorialInfo(loaded.TutorialInfo);
    WorldState world(SmallStore(), loaded.World);
    OfflineEarnings offlineEarnings(loaded.OfflineEarnings);

    SystemInfoStateData systemSaved = systemInfo.GetStateData();
    EXPECT_EQ(systemSaved.DateSaved, clock.UtcNow().ToFileTimeUtc()) << "the record is dated now";
    EXPECT_EQ(systemSaved.TotalPlayTime, 5432) << "no game time has passed";
    // The date is the one field that is meant to change. Copying the loaded one back lets a single
    // comparison cover all the other fields.
    systemSaved.DateSaved = loaded.SystemInfo.DateSaved;
    EXPECT_EQ(systemSaved, loaded.SystemInfo);
    EXPECT_EQ(tutorialInfo.GetStateData(), loaded.TutorialInfo);
    EXPECT_EQ(offlineEarnings.GetStateData(), loaded.OfflineEarnings);

    const WorldStateData worldSaved = world.GetStateData();
    EXPECT_EQ(worldSaved.Currency, loaded.World.Currency);
    const BusinessStateData& expect = loaded.World.Business;
    const BusinessStateData& actual = worldSaved.Business;
    EXPECT_EQ(actual.Products, expect.Products);
    EXPECT_EQ(actual.Shelves.VisitorsInside, expect.Shelves.VisitorsInside)
        << "visitors not yet put back into the world must survive a save";
    EXPECT_EQ(actual.Shelves.Content, expect.Shelves.Content);
    // The size is asserted because the loop indexes both lists; going on with a shorter actual
    // list would read past its end.
    ASSERT_EQ(actual.ServicePlaces.Content.size(), expect.ServicePlaces.Content.size());
    for (std::size_t i = 0; i < expect.ServicePlaces.Content.size(); ++i) {
        EXPECT_EQ(actual.ServicePlaces.Content[i], expect.ServicePlaces.Content[i]) << "service place " << i;
    }
    EXPECT_EQ(actual.StockClerks, expect.StockClerks);
    EXPECT_EQ(actual.Cashiers, expect.Cashiers);
}

TEST(StateData, SystemInfoWritesItsConstantsAndTheIdCounter) {
    // IsNew and UserName are loaded with values that the save must not carry over, while Guid must
    // come back unchanged.
    SystemInfoStateData loaded;
    loaded.IsNew = true;
    loaded.Guid = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    loaded.UserName = "somebody";
    // Building SystemInfo sets the static id generator from this counter. From 0 the two calls
    // give 1 and 2, so the save holds 3. Another id drawn in between would shift these numbers.
    loaded.LastUniqueId = 0;
    SystemInfo systemInfo(loaded);
    EXPECT_EQ(Zelt::Common::UniqueIdGenerator::GenerateUniqueId(), 1) << "nothing saved: ids start at 1";
    EXPECT_EQ(Zelt::Common::UniqueIdGenerator::GenerateUniqueId(), 2);
    systemInfo.OnGameRated();

    const SystemInfoStateData saved = systemInfo.GetStateData();
    EXPECT_EQ(saved.BundleVersionCode, 1);
    EXPECT_FALSE(saved.IsNew) << "a running game never writes a new record";
    EXPECT_EQ(saved.Guid, loaded.Guid);
    EXPECT_EQ(saved.UserName, "");
    EXPECT_TRUE(saved.IsGameRated);
    EXPECT_EQ(saved.LastUniqueId, 3) << "the next id to hand out";
}

} // namespace
