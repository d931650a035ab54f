/*
 * Tests the object that gathers a player's purchases: a counter, the ad-removal state and the ad
 * bonuses, built from one record and written back to one. The parts are linked by events: buying
 * ad removal raises the counter, and a change of the counter ends full-screen ads. The tests
 * follow these links, check the order in which listeners hear of them and compare saved records
 * with loaded ones. A fake clock makes the timer dates in those records exact.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "monetisation/Purchases.h"
#include "monetisation/PurchasesStateData.h"
#include "monetisation/RewardType.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::FakeClock;
using Engine::ScopedClock;
using Game::Core::PurchasesStateData;
using Game::Monetisation::DisabledAds;
using Game::Monetisation::Purchases;
using Game::Monetisation::RewardType;

const DateTime Noon = DateTime::FromDate(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);

// Sets only the fields these tests vary; the ad bonuses keep their defaults, and
// ARecordSurvivesSaveLoadSave fills them in itself.
PurchasesStateData Record(int counter, bool adsRemoved, int coupons) {
    PurchasesStateData data;
    data.PurchaseCounterValue = counter;
    data.DisabledAds.IsPurchased = adsRemoved;
    data.DisabledAds.AdsCouponsCount = coupons;
    return data;
}

class PurchasesTest : public ::testing::Test {
protected:
    // Local time is two hours ahead of UTC, so a saved date taken from the wrong one would be 7200
    // s off.
    FakeClock clock{Noon, 2 * 3600};
    ScopedClock scope{clock};
};

struct LoadCase {
    const char* name;
    PurchasesStateData data;
    bool expectFullScreen;
};

TEST_F(PurchasesTest, FullScreenAdsAreWantedOnlyFromPlayersWhoBoughtNothing) {
    // At load, either a counted purchase or the removed-ads flag is enough to turn full-screen ads
    // off.
    const LoadCase cases[] = {
        {"new player", Record(0, false, 0), true},
        {"coupons are no purchase", Record(0, false, 4), true},
        {"one purchase", Record(1, false, 0), false},
        {"ads removed", Record(1, true, 0), false},
        // An inconsistent record: the removed ads still win over the counter.
        {"ads removed, nothing counted", Record(0, true, 0), false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Purchases purchases(c.data);
        EXPECT_EQ(Purchases::Instance(), &purchases) << "the purchase record did not register itself";
        EXPECT_EQ(DisabledAds::Instance(), &purchases.DisabledAds()) << "its ad-removal state is not the instance";
        EXPECT_EQ(purchases.PurchaseCounter().Value(), c.data.PurchaseCounterValue);
        EXPECT_EQ(purchases.DisabledAds().FullScreenAdState().IsActive(), c.expectFullScreen);
    }
}

TEST_F(PurchasesTest, TheFirstChangeOfTheCounterEndsFullScreenAdsForGood) {
    Purchases purchases(Record(0, false, 0));
    std::vector<bool> raised;
    purchases.DisabledAds().FullScreenAdState().ActiveChanged().Add([&](bool active) { raised.push_back(active); });

    purchases.PurchaseCounter().Add(1);
    EXPECT_FALSE(purchases.DisabledAds().FullScreenAdState().IsActive());
    // Returning to 0 and then rising to 3 are changes as well; neither may turn the ads on again
    // or raise the event a second time.
    purchases.PurchaseCounter().Set(0);
    purchases.PurchaseCounter().Add(3);
    EXPECT_FALSE(purchases.DisabledAds().FullScreenAdState().IsActive()) << "full-screen ads came back";
    EXPECT_EQ(raised, std::vector<bool>{false}) << "ActiveChanged must be raised once, by the first change";
}

TEST_F(PurchasesTest, EveryAdRemovalPurchaseIsCounted) {
    Purchases purchases(Record(0, false, 0));
    std::vector<std::string> log;
    purchases.DisabledAds().Purchased().Add([&] { log.push_back("DisabledAds.Purchased"); });
    // Logs the counter as it stands during the event, so "Purchased 1" shows that the count went
    // up before listeners were told.
    purchases.Purchased().Add(
        [&] { log.push_back("Purchased " + std::to_string(purchases.PurchaseCounter().Value())); });
    purchases.DisabledAds().FullScreenAdState().ActiveChanged().Add([&](bool) { log.push_back("ActiveChanged"); });

    // The second purchase has no ads left to turn off, which is why ActiveChanged appears once
    // among the five entries.
    purchases.DisabledAds().Purchase();
    purchases.DisabledAds().Purchase();
    // The record subscribed first, so it counts before later listeners of DisabledAds hear of it.
    EXPECT_EQ(log, (std::vector<std::string>{"ActiveChanged", "Purchased 1", "DisabledAds.Purchased", "Purchased 2",
                                             "DisabledAds.Purchased"}));
    EXPECT_EQ(purchases.PurchaseCounter().Value(), 2) << "each purchase must add 1 to the counter";
    EXPECT_TRUE(purchases.DisabledAds().IsPurchased());
    EXPECT_FALSE(purchases.DisabledAds().FullScreenAdState().IsActive());
}

TEST_F(PurchasesTest, ARecordSurvivesSaveLoadSave) {
    PurchasesStateData data = Record(3, true, 5);
    // A timer in mid-run: started 120 s ago with 480 s to go, 600 s in all. Its end lies ahead of
    // the fake clock, so the bonus must still be active after loading.
    data.AdsBonuses.TemporaryMoneyBonus.TimerData.IsActive = true;
    data.AdsBonuses.TemporaryMoneyBonus.TimerData.StartDate = clock.UtcNow().AddSeconds(-120).ToFileTimeUtc();
    data.AdsBonuses.TemporaryMoneyBonus.TimerData.EndDate = clock.UtcNow().AddSeconds(480).ToFileTimeUtc();

    Purchases first(data);
    EXPECT_TRUE(first.AdsBonuses().TemporaryMoneyBonus().MoneyBonus().IsActive());
    const PurchasesStateData saved = first.GetStateData();
    EXPECT_EQ(saved, data) << "loading and saving at once changed the record";

    // Loads the saved copy rather than the hand-made record, so a difference that appears only on
    // the second pass is caught too.
    Purchases second(saved);
    EXPECT_EQ(second.GetStateData(), saved) << "a reloaded record saved differently";
}

TEST_F(PurchasesTest, ASaveWritesWhatChangedDuringPlay) {
    Purchases purchases(Record(0, false, 2));
    // One change in each part of the state: a coupon spent (2 to 1), ads removed, which also takes
    // the counter to 1, and the temporary bonus started. GetStateData must collect all three.
    purchases.DisabledAds().AdsCoupons().TrySpend(1);
    purchases.DisabledAds().Purchase();
    purchases.AdsBonuses().TemporaryMoneyBonus().Activate();

    const PurchasesStateData saved = purchases.GetStateData();
    EXPECT_EQ(saved.PurchaseCounterValue, 1);
    EXPECT_EQ(saved.DisabledAds, (Game::Core::DisabledAdsStateData{true, 1}));
    EXPECT_TRUE(saved.AdsBonuses.TemporaryMoneyBonus.TimerData.IsActive);
    // The clock has not moved since Activate, so the present time is still the timer's start and
    // the end lies 600 s after it.
    EXPECT_EQ(saved.AdsBonuses.TemporaryMoneyBonus.TimerData.EndDate, clock.UtcNow().AddSeconds(600).ToFileTimeUtc());

    // Half a minute passes between saving and loading. The record holds the end as a date, not the
    // seconds left, so 600 - 30 = 570 s remain.
    clock.Advance(30);
    Purchases reloaded(saved);
    EXPECT_FALSE(reloaded.DisabledAds().FullScreenAdState().IsActive());
    EXPECT_DOUBLE_EQ(reloaded.AdsBonuses().TemporaryMoneyBonus().Timer().LeftTime(), 570.0);
    EXPECT_FALSE(reloaded.AdsBonuses().MoneyBonus().IsReady()) << "the money-bonus offer must wait afresh every run";
}

// Rewards are named by number and by name in the design data, so neither may drift.
TEST(RewardType, KeepsTheNumbersAndNamesOfTheDesignData) {
    struct Entry {
        RewardType type;
        int number;
        const char* name;
    };
    const Entry entries[] = {
        {RewardType::Null, 0, "Null"},
        {RewardType::SoftCurrency, 1, "SoftCurrency"},
        {RewardType::HardCurrency, 2, "HardCurrency"},
        {RewardType::DisablingAds, 3, "DisablingAds"},
        {RewardType::AdsCoupons, 4, "AdsCoupons"},
    };
    for (const Entry& e : entries) {
        // The cast pins the number and the lookup below pins the name, so reordering or renaming
        // the enumerators fails here.
        EXPECT_EQ(static_cast<int>(e.type), e.number) << e.name;
        EXPECT_EQ(Zelt::Common::Enums::GetType<RewardType>(e.name), e.type) << e.name;
    }
    // "Gems" names no enumerator; the lookup has to fall back to the zero entry rather than fail.
    EXPECT_EQ(Zelt::Common::Enums::GetType<RewardType>("Gems"), RewardType::Null)
        << "an unknown name must read as Null";
}

} // namespace
