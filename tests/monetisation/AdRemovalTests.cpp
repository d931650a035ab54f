/*
 * Covers the state behind ad removal: a flag for full-screen ads, a coupon count with an
 * availability flag, and DisabledAds, which ties the two together and is loaded from and saved to
 * a plain record. The tests subscribe to the events, run short sequences and compare the exact
 * list raised, so a missing, extra or misplaced event fails. The two flags raise events only when
 * they flip, whereas Purchased is raised for each purchase, repeated ones included.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "monetisation/AdsCoupons.h"
#include "monetisation/DisabledAds.h"
#include "monetisation/FullScreenAdState.h"
#include "monetisation/PurchasesStateData.h"

namespace {

using Game::Core::DisabledAdsStateData;
using Game::Monetisation::AdsCoupons;
using Game::Monetisation::DisabledAds;
using Game::Monetisation::FullScreenAdState;

TEST(FullScreenAdState, StartsActiveAndRaisesOnlyOnARealChange) {
    FullScreenAdState state;
    EXPECT_TRUE(state.IsActive());
    std::vector<bool> raised;
    state.ActiveChanged().Add([&](bool active) { raised.push_back(active); });
    // The flag starts true, so the first true is silent. Of the rest, false, true and the final
    // false are flips, and the repeats between them raise nothing.
    for (bool value : {true, false, false, true, true, false}) {
        state.SetIsActive(value);
    }
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(state.IsActive());
}

// One step on the coupons and the AvailableChanged it must raise (none, or the new flag).
struct CouponStep {
    const char* name;
    std::function<void(AdsCoupons&)> act;
    int expectCount;
    std::vector<bool> expectRaised;
};

TEST(AdsCoupons, AvailableChangedIsRaisedOnlyWhenAvailabilityFlips) {
    // The steps run in order on one object, so each row starts from the count the row above left.
    // Moving or removing a row changes what the later rows should expect.
    const CouponStep steps[] = {
        {"first coupon", [](AdsCoupons& c) { c.Add(1); }, 1, {true}},
        {"second coupon", [](AdsCoupons& c) { c.Add(1); }, 2, {}},
        {"adding nothing", [](AdsCoupons& c) { c.Add(0); }, 2, {}},
        {"spending one of two", [](AdsCoupons& c) { EXPECT_TRUE(c.TrySpend(1)); }, 1, {}},
        {"spending the last", [](AdsCoupons& c) { EXPECT_TRUE(c.TrySpend(1)); }, 0, {false}},
        {"spending with none left", [](AdsCoupons& c) { EXPECT_FALSE(c.TrySpend(1)); }, 0, {}},
        {"setting 0 again", [](AdsCoupons& c) { c.Set(0); }, 0, {}},
        {"setting 3", [](AdsCoupons& c) { c.Set(3); }, 3, {true}},
        {"setting 5", [](AdsCoupons& c) { c.Set(5); }, 5, {}},
        {"spending all at once", [](AdsCoupons& c) { EXPECT_TRUE(c.TrySpend(5)); }, 0, {false}},
    };
    AdsCoupons coupons(0);
    EXPECT_FALSE(coupons.IsAvailable());
    std::vector<bool> raised;
    coupons.AvailableChanged().Add([&](bool available) { raised.push_back(available); });
    for (const CouponStep& step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared before each step, so expectRaised covers that step's events alone.
        raised.clear();
        step.act(coupons);
        EXPECT_EQ(coupons.Value(), step.expectCount);
        EXPECT_EQ(raised, step.expectRaised);
        EXPECT_EQ(coupons.IsAvailable(), step.expectCount != 0);
    }
}

TEST(AdsCoupons, StartsAvailableWithCouponsAndIsUpToDateForOtherListeners) {
    for (int count : {0, 1, 2, 40}) {
        AdsCoupons coupons(count);
        EXPECT_EQ(coupons.IsAvailable(), count != 0) << "starting with " << count << " coupons";
    }

    // A reward button refreshing on ValueChanged must already see the new availability.
    AdsCoupons coupons(1);
    std::vector<bool> seen;
    // The handler reads the flag during the event. The count goes 1 to 0 and then 0 to 2, crossing
    // the border both times, so a flag updated too late would record true, false instead.
    coupons.ValueChanged().Add([&](int) { seen.push_back(coupons.IsAvailable()); });
    coupons.TrySpend(1);
    coupons.Add(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, true})) << "IsAvailable lagged behind the count";
}

// The expected flag follows IsPurchased alone; coupons in the record do not turn full-screen ads
// off.
struct DisabledAdsCase {
    const char* name;
    DisabledAdsStateData data;
    bool expectFullScreen;
};

TEST(DisabledAds, IsBuiltFromItsRecordAndWritesItBack) {
    const DisabledAdsCase cases[] = {
        {"nothing bought", {false, 0}, true},
        {"coupons only", {false, 3}, true},
        {"ads removed", {true, 0}, false},
        {"ads removed, coupons left", {true, 2}, false},
    };
    for (const DisabledAdsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object is built in each pass, so Instance has to move on to the newest one.
        DisabledAds ads(c.data);
        EXPECT_EQ(DisabledAds::Instance(), &ads) << "the ad-removal state did not register itself";
        EXPECT_EQ(ads.IsPurchased(), c.data.IsPurchased);
        EXPECT_EQ(ads.AdsCoupons().Value(), c.data.AdsCouponsCount);
        EXPECT_EQ(ads.FullScreenAdState().IsActive(), c.expectFullScreen);
        EXPECT_EQ(ads.GetStateData(), c.data) << "the record did not survive a round trip";
    }

    // Here the state changes after loading: 2 coupons less 1 must appear in the record as 1, so
    // GetStateData has to read the live count and not the record it was given.
    DisabledAds ads({false, 2});
    ads.AdsCoupons().TrySpend(1);
    EXPECT_EQ(ads.GetStateData(), (DisabledAdsStateData{false, 1})) << "a spent coupon was not saved";
}

TEST(DisabledAds, EveryPurchaseRaisesPurchasedAndRemovesFullScreenAdsOnce) {
    EXPECT_EQ(std::string(DisabledAds::ProductId), "disable.ads");

    DisabledAds ads({false, 0});
    std::vector<std::string> log;
    // Reads IsPurchased while the event is being raised, which shows whether the flag was set
    // before listeners were told.
    ads.Purchased().Add([&] { log.push_back(ads.IsPurchased() ? "Purchased" : "Purchased too early"); });
    ads.FullScreenAdState().ActiveChanged().Add(
        [&](bool active) { log.push_back(active ? "FullScreen on" : "FullScreen off"); });

    ads.Purchase();
    ads.Purchase();
    // Two purchases give three entries: the first turns the ads off before it raises Purchased,
    // and the second finds them already off.
    EXPECT_EQ(log, (std::vector<std::string>{"FullScreen off", "Purchased", "Purchased"}));
    EXPECT_TRUE(ads.IsPurchased());
    EXPECT_EQ(ads.GetStateData(), (DisabledAdsStateData{true, 0}));
}

} // namespace
