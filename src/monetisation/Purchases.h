#pragma once

#include "common/values/IntValue.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "monetisation/AdsBonuses.h"
#include "monetisation/DisabledAds.h"
#include "monetisation/PurchasesStateData.h"

namespace Game::Monetisation {

// The player's purchase record: how many purchases were made, the ad-removal state and the ad
// bonuses. Built by the game state root from the saved record and read back when saving.
//
// Every DisabledAds.Purchased counts as a purchase (the counter grows by 1, then Purchased is
// raised). A player who has bought anything is not shown full-screen ads any more.
class Purchases : public Zelt::Common::Singleton<Purchases> {
public:
    explicit Purchases(const Core::PurchasesStateData& data);
    ~Purchases();

    Zelt::Common::Values::IntValue& PurchaseCounter() { return _purchaseCounter; }
    const Zelt::Common::Values::IntValue& PurchaseCounter() const { return _purchaseCounter; }
    Monetisation::DisabledAds& DisabledAds() { return _disabledAds; }
    const Monetisation::DisabledAds& DisabledAds() const { return _disabledAds; }
    Monetisation::AdsBonuses& AdsBonuses() { return _adsBonuses; }
    const Monetisation::AdsBonuses& AdsBonuses() const { return _adsBonuses; }
    Engine::EventSource<>& Purchased() { return _purchased; }

    Core::PurchasesStateData GetStateData() const;

private:
    void PurchaseCounterOnValueChanged(int value);
    void DisabledAdsOnPurchased();

    Zelt::Common::Values::IntValue _purchaseCounter;
    Monetisation::DisabledAds _disabledAds;
    Monetisation::AdsBonuses _adsBonuses;
    Engine::Event<> _purchased;
    bool _isFollowingCounter = false;
};

} // namespace Game::Monetisation
