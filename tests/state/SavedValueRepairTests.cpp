// Saved values out of their range: the live state is built with the value brought into range,
// one warning names the field, and the next saved record holds the clean value.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "monetisation/Purchases.h"
#include "state/ShelfStateCollection.h"
#include "state/saving/SaveLoadDataConvertor.h"
#include "support/state/GameTestSupport.h"

namespace {

using namespace Game::Core;
using GameTest::GameRun;

// A played game over the shipped design data, every value in range: product 1 at level 3, shelf 1
// open with 2 products, shelf 2 half paid, checkout 1 open with money on it and a visitor, cashier 1
// and stock clerk 1 hired, settings chosen by the player.
GameInfoStateData PlayedGame() {
    // Starting from the default data fills the fields not set below. Everything set here must stay
    // in range, because the damaged cases count warnings and expect only their own.
    GameInfoStateData data = SaveLoadDataConvertor::GetDefaultData();
    data.IsNew = false;
    data.SystemInfo.IsNew = false;
    data.SystemInfo.TotalPlayTime = 600;
    data.Settings.IsInitialized = true;
    data.Settings.FPS = 60;
    data.Settings.Langauge = 15;
    data.World.Currency.Money = Zelt::ScientificNotation::ScientificNotationData(250.0);
    data.World.Currency.Gems = 4;
    BusinessStateData& business = data.World.Business;
    // The order of the records matters: the damage cases address them by index and expect that
    // index in the warning. Product 1 is [0], and a record appended later becomes [2].
    business.Products.Content = {{1, 3}, {2, 1}};
    // Each record is id, open, amount paid and products on the shelf. Shelf 2 is closed, so its
    // payment of 10 is the one that a case can damage.
    business.Shelves.Content = {{1, true, 0.0, 2}, {2, false, 10.0, 0}};
    business.Shelves.VisitorsInside.Content = {VisitorStateData{{1, 2}}};
    ServicePlaceStateData place;
    place.Id = 1;
    place.IsOpen = true;
    // An amount other than 0 lets a case tell a kept stack from one that was reset.
    place.MoneyStackValue = Zelt::ScientificNotation::ScientificNotationData(12.0);
    place.VisitorsInside.Content = {VisitorStateData{{1}}};
    business.ServicePlaces.Content = {place};
    business.Cashiers.Content = {{1, true}};
    business.StockClerks.Content = {{1, true}};
    data.OfflineEarnings = {0.25f, 2};
    data.Purchases.PurchaseCounterValue = 2;
    data.Purchases.DisabledAds.AdsCouponsCount = 3;
    return data;
}

// Sets mantissa and order directly instead of converting from a double, so a case can store a
// number that no double can hold, such as 1e300 with order 100.
Zelt::ScientificNotation::ScientificNotationData Notation(double mantissa, int order) {
    Zelt::ScientificNotation::ScientificNotationData data;
    data.Mantissa = mantissa;
    data.Order = order;
    return data;
}

// Works on any list of records with an Id. A count shows more than a lookup would: 0 means the
// record was dropped, and 1 means it was kept without a duplicate.
int CountId(const auto& content, int id) {
    return static_cast<int>(std::count_if(content.begin(), content.end(), [id](const auto& r) { return r.Id == id; }));
}

// One way to spoil a good record, with the result expected after loading. Live and saved values
// are read separately, because a value could be right in the running game and still be written
// back wrongly.
struct Damage {
    const char* Name;
    // Must introduce exactly one bad value, since the test accepts exactly one warning.
    std::function<void(GameInfoStateData&)> Apply;
    // The path the one warning names.
    const char* Field;
    // The value in the live state, and in the record the next save writes; both must be Expected.
    std::function<double(GameInfo&)> Live;
    std::function<double(const GameInfoStateData&)> Saved;
    // A double so that amounts, counts, sizes and yes or no answers fit one field. A lookup that
    // finds nothing gives false, which compares equal to 0.
    double Expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }

// Two overloads keep the rows below short: this one reaches the live state, the other the saved
// record.
BusinessState& Business(GameInfo& info) { return info.World().Business(); }
const BusinessStateData& Business(const GameInfoStateData& data) { return data.World.Business; }

const std::vector<Damage>& Damages() {
    // Being constexpr, it can be passed by value inside a lambda that captures nothing.
    constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
    // Built on the first call, so the table does not depend on the order in which globals are set
    // up. What a bad value becomes depends on the field: negative or non-finite amounts become 0,
    // a level or count that is too high becomes its maximum, and a frame rate of 0 becomes 60.
    // Language 99 becomes 10, not the 15 that the played game had chosen.
    static const std::vector<Damage> damages = {
        {"NegativeMoney", [](auto& d) { d.World.Currency.Money = Notation(-5.0, 0); }, "World.Currency.Money",
         [](GameInfo& i) { return i.World().Currency().Money().Value(); },
         [](const auto& d) { return d.World.Currency.Money.ToDouble(); }, 0.0},
        {"InfiniteMoney", [](auto& d) { d.World.Currency.Money = Notation(1e300, 100); }, "World.Currency.Money",
         [](GameInfo& i) { return i.World().Currency().Money().Value(); },
         [](const auto& d) { return d.World.Currency.Money.ToDouble(); }, 0.0},
        {"NanMoney", [](auto& d) { d.World.Currency.Money = Notation(Nan, 0); }, "World.Currency.Money",
         [](GameInfo& i) { return i.World().Currency().Money().Value(); },
         [](const auto& d) { return d.World.Currency.Money.ToDouble(); }, 0.0},
        {"NegativeGems", [](auto& d) { d.World.Currency.Gems = -7; }, "World.Currency.Gems",
         [](GameInfo& i) { return i.World().Currency().Gems().Value(); },
         [](const auto& d) { return d.World.Currency.Gems; }, 0.0},
        {"NegativePlayTime", [](auto& d) { d.SystemInfo.TotalPlayTime = -1; }, "SystemInfo.TotalPlayTime",
         [](GameInfo& i) { return static_cast<double>(i.SystemInfo().TotalPlayTime()); },
         [](const auto& d) { return static_cast<double>(d.SystemInfo.TotalPlayTime); }, 0.0},
        {"ProductLevelAboveMaximum", [](auto& d) { d.World.Business.Products.Content[0].Level = 1000000000; },
         "World.Business.Products[0].Level",
         [](GameInfo& i) { return Business(i).Products().GetItem(1)->Upgradable().Level().Value(); },
         [](const auto& d) { return Business(d).Products.Content[0].Level; }, 30.0},
        // Clamped to 0, then the open shelf lifts its product to level 1 as for any product at 0.
        {"NegativeProductLevel", [](auto& d) { d.World.Business.Products.Content[0].Level = -3; },
         "World.Business.Products[0].Level",
         [](GameInfo& i) { return Business(i).Products().GetItem(1)->Upgradable().Level().Value(); },
         [](const auto& d) { return Business(d).Products.Content[0].Level; }, 1.0},
        {"UnknownProductId",
         [](auto& d) {
             // The played game has two product records, so this one lands at index 2. It is
             // dropped whole: the live lookup finds nothing and the saved list has no record with
             // the id.
             d.World.Business.Products.Content.push_back({99, 4});
         },
         "World.Business.Products[2].Id", [](GameInfo& i) { return Business(i).Products().GetItem(99) != nullptr; },
         [](const auto& d) { return CountId(Business(d).Products.Content, 99); }, 0.0},
        {"RepeatedProductId",
         [](auto& d) {
             // The first record with an id wins: product 1 stays at level 3 and the later level 9
             // is dropped.
             d.World.Business.Products.Content.push_back({1, 9});
         },
         "World.Business.Products[2].Id",
         [](GameInfo& i) { return Business(i).Products().GetItem(1)->Upgradable().Level().Value(); },
         [](const auto& d) { return Business(d).Products.Content[0].Level; }, 3.0},
        {"NegativeShelfCount", [](auto& d) { d.World.Business.Shelves.Content[0].ProductsCount = -5; },
         "World.Business.Shelves[0].ProductsCount",
         [](GameInfo& i) { return Business(i).Shelves().GetItem(1)->ProductsCounter().Current().Value(); },
         [](const auto& d) { return Business(d).Shelves.Content[0].ProductsCount; }, 0.0},
        {"HugeShelfCount", [](auto& d) { d.World.Business.Shelves.Content[0].ProductsCount = INT_MAX; },
         "World.Business.Shelves[0].ProductsCount",
         [](GameInfo& i) { return Business(i).Shelves().GetItem(1)->ProductsCounter().Current().Value(); },
         [](const auto& d) { return Business(d).Shelves.Content[0].ProductsCount; },
         ShelfStateCollection::MaximumProductsCount},
        {"NegativeShelfPayment", [](auto& d) { d.World.Business.Shelves.Content[1].FillOpenPrice = -5.0; },
         "World.Business.Shelves[1].FillOpenPrice",
         [](GameInfo& i) { return Business(i).Shelves().GetItem(2)->FillOpener().Current(); },
         [](const auto& d) { return Business(d).Shelves.Content[1].FillOpenPrice; }, 0.0},
        {"UnknownShelfId",
         [](auto& d) {
             // An otherwise plausible open shelf with stock, so only its id gives a reason to
             // reject it.
             d.World.Business.Shelves.Content.push_back({77, true, 0.0, 3});
         },
         "World.Business.Shelves[2].Id", [](GameInfo& i) { return Business(i).Shelves().GetItem(77) != nullptr; },
         [](const auto& d) { return CountId(Business(d).Shelves.Content, 77); }, 0.0},
        {"UnknownProductOfAShelfVisitor",
         [](auto& d) {
             // The unknown id stands between two known ones, so the path has to end in [1], and
             // removing only that id leaves two.
             d.World.Business.Shelves.VisitorsInside.Content[0].productIds = {1, 99, 2};
         },
         "World.Business.Shelves.VisitorsInside[0].productIds[1]",
         [](GameInfo& i) { return Business(i).Shelves().VisitorsInside().LoadData.Content[0].productIds.size(); },
         [](const auto& d) { return Business(d).Shelves.VisitorsInside.Content[0].productIds.size(); }, 2.0},
        {"NegativeMoneyStack",
         [](auto& d) { d.World.Business.ServicePlaces.Content[0].MoneyStackValue = Notation(-12.0, 0); },
         "World.Business.ServicePlaces[0].MoneyStackValue",
         [](GameInfo& i) { return Business(i).ServicePlaces().GetItem(1)->MoneyStack().Value(); },
         [](const auto& d) { return Business(d).ServicePlaces.Content[0].MoneyStackValue.ToDouble(); }, 0.0},
        {"UnknownProductOfACheckoutVisitor",
         [](auto& d) { d.World.Business.ServicePlaces.Content[0].VisitorsInside.Content[0].productIds = {-4}; },
         "World.Business.ServicePlaces[0].VisitorsInside[0].productIds[0]",
         [](GameInfo& i) {
             // The visitor stays even when the last product is removed: the record is still read
             // at index 0, with an empty product list.
             return Business(i).ServicePlaces().GetItem(1)->VisitorsInside().LoadData.Content[0].productIds.size();
         },
         [](const auto& d) { return Business(d).ServicePlaces.Content[0].VisitorsInside.Content[0].productIds.size(); },
         0.0},
        {"RepeatedServicePlaceId",
         [](auto& d) {
             ServicePlaceStateData later = d.World.Business.ServicePlaces.Content[0];
             // A different amount shows which record was kept: 12 comes from the first, 999 would
             // come from the repeated one.
             later.MoneyStackValue = Notation(999.0, 0);
             d.World.Business.ServicePlaces.Content.push_back(later);
         },
         "World.Business.ServicePlaces[1].Id",
         [](GameInfo& i) { return Business(i).ServicePlaces().GetItem(1)->MoneyStack().Value(); },
         [](const auto& d) { return Business(d).ServicePlaces.Content[0].MoneyStackValue.ToDouble(); }, 12.0},
        {"UnknownCashierId",
         [](auto& d) {
             // The played game has one cashier record, so the unknown one is reported at index 1.
             d.World.Business.Cashiers.Content.push_back({55, true});
         },
         "World.Business.Cashiers[1].Id", [](GameInfo& i) { return Business(i).Cashiers().GetItem(55) != nullptr; },
         [](const auto& d) { return CountId(Business(d).Cashiers.Content, 55); }, 0.0},
        {"UnknownStockClerkId",
         [](auto& d) {
             // Placed in front, so the good record moves to index 1. The checks look at clerk 1,
             // who must still be hired and saved once: a rejected record must not end the reading
             // of those behind it.
             d.World.Business.StockClerks.Content.insert(d.World.Business.StockClerks.Content.begin(), {0, true});
         },
         "World.Business.StockClerks[0].Id", [](GameInfo& i) { return Business(i).StockClerks().GetItem(1)->IsHire(); },
         [](const auto& d) { return CountId(Business(d).StockClerks.Content, 1); }, 1.0},
        {"LanguageOutOfRange", [](auto& d) { d.Settings.Langauge = 99; }, "Settings.Langauge",
         [](GameInfo& i) { return static_cast<int>(i.Settings().Language()); },
         [](const auto& d) { return d.Settings.Langauge; }, 10.0},
        {"NoFrameRate", [](auto& d) { d.Settings.FPS = 0; }, "Settings.FPS",
         [](GameInfo& i) { return i.Settings().FPS(); }, [](const auto& d) { return d.Settings.FPS; }, 60.0},
        {"NegativeCoupons", [](auto& d) { d.Purchases.DisabledAds.AdsCouponsCount = -2; },
         "Purchases.DisabledAds.AdsCouponsCount",
         [](GameInfo& i) { return i.Purchases().GetStateData().DisabledAds.AdsCouponsCount; },
         [](const auto& d) { return d.Purchases.DisabledAds.AdsCouponsCount; }, 0.0},
        {"NanOfflineMultiplier", [](auto& d) { d.OfflineEarnings.Multiplier = std::nanf(""); },
         "OfflineEarnings.Multiplier", [](GameInfo& i) { return i.OfflineEarnings().GetStateData().Multiplier; },
         [](const auto& d) { return d.OfflineEarnings.Multiplier; }, 0.0},
    };
    return damages;
}

// Also used by a plain TEST_F, which must not call GetParam, because a parameter exists only in
// the TEST_P cases.
class SavedValueRepairTest : public GameTest::GameTestBase, public testing::WithParamInterface<Damage> {};

// The baseline for the damaged cases: only if the undamaged record loads silently can a single
// warning be put down to the damage.
TEST_F(SavedValueRepairTest, APlayedGameInRangeLoadsWithoutAWarning) {
    // Set up before the game run, so warnings from its creation would be captured too.
    Engine::LogCapture log;
    GameRun run;
    run.Info().Init(PlayedGame());
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
}

TEST_P(SavedValueRepairTest, ABadValueIsBroughtIntoRangeWithOneWarningAndSavedClean) {
    const Damage& damage = GetParam();
    GameInfoStateData damaged = PlayedGame();
    damage.Apply(damaged);

    // Declared outside the block because the record has to outlive the first run and be loaded by
    // the second.
    GameInfoStateData saved;
    {
        // The inner block ends this capture and this game before the restart, so the second log
        // holds only what the restart writes.
        Engine::LogCapture log;
        GameRun run;
        run.Info().Init(damaged);
        ASSERT_TRUE(run.Info().IsLoaded()) << "a bad value must not stop the load";
        const std::vector<std::string> warnings = log.Warnings();
        // An ASSERT, because the next line reads the first warning and must not run on an empty
        // list.
        ASSERT_EQ(warnings.size(), 1u) << "one warning for one bad value; got:\n" << testing::PrintToString(warnings);
        // The spaces on both sides make the whole path match, so a longer path that merely
        // contains this one does not pass.
        EXPECT_NE(warnings[0].find(std::string(" ") + damage.Field + " "), std::string::npos)
            << "the warning must name the field " << damage.Field << ": " << warnings[0];
        // The comparison is exact, which suits the small whole numbers expected here. A NaN that
        // got through would fail as well, since it equals nothing.
        EXPECT_EQ(damage.Live(run.Info()), damage.Expected) << "in the live state";
        // Saving also counts play time, but no frame is stepped here, so a total repaired to 0 is
        // still 0 in the record.
        saved = run.Info().GetStateData();
        EXPECT_EQ(damage.Saved(saved), damage.Expected) << "in the next saved record";
    }
    Engine::LogCapture log;
    GameRun restart;
    // Loading the record again checks all of its fields, not just the damaged one: anything still
    // out of range would bring up another warning.
    restart.Info().Init(saved);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{}) << "the saved record must be clean";
}

// GoogleTest builds test names from these strings, so each Name must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, SavedValueRepairTest, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& testInfo) { return testInfo.param.Name; });

} // namespace
