/*
 * Plain records that carry the purchase state to and from the live objects, nested the way those
 * objects own each other. The defaults describe a player with no purchases and no coupons.
 */
#pragma once

#include "time/timer/data/TimerData.h"

namespace Game::Core {

struct DisabledAdsStateData {
    bool IsPurchased = false;
    int AdsCouponsCount = 0;

    friend bool operator==(const DisabledAdsStateData&, const DisabledAdsStateData&) = default;
};

struct TemporaryMoneyBonusStateData {
    Zelt::Time::Timer::Data::TimerData TimerData;

    // Compares the timer record as well, so TimerData needs its own operator==; without it this
    // comparison and those of the enclosing records would be deleted.
    friend bool operator==(const TemporaryMoneyBonusStateData&, const TemporaryMoneyBonusStateData&) = default;
};

struct AdsBonusesStateData {
    TemporaryMoneyBonusStateData TemporaryMoneyBonus;

    friend bool operator==(const AdsBonusesStateData&, const AdsBonusesStateData&) = default;
};

struct PurchasesStateData {
    int PurchaseCounterValue = 0;
    DisabledAdsStateData DisabledAds;
    AdsBonusesStateData AdsBonuses;

    friend bool operator==(const PurchasesStateData&, const PurchasesStateData&) = default;
};

} // namespace Game::Core
