#pragma once

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "monetisation/AdsCoupons.h"
#include "monetisation/FullScreenAdState.h"
#include "monetisation/PurchasesStateData.h"

namespace Game::Monetisation {

// The ad-removal state: whether the player bought "disable.ads", the full-screen advertising flag
// that follows from it, and the ad coupons. Owned by Purchases, which counts every Purchased.
// Removal is one-way: nothing sets IsPurchased back to false.
class DisabledAds : public Zelt::Common::Singleton<DisabledAds> {
public:
    // The store product that removes advertising.
    static constexpr const char* ProductId = "disable.ads";

    explicit DisabledAds(const Core::DisabledAdsStateData& data);

    bool IsPurchased() const { return _isPurchased; }
    Monetisation::FullScreenAdState& FullScreenAdState() { return _fullScreenAdState; }
    const Monetisation::FullScreenAdState& FullScreenAdState() const { return _fullScreenAdState; }
    Monetisation::AdsCoupons& AdsCoupons() { return _adsCoupons; }
    const Monetisation::AdsCoupons& AdsCoupons() const { return _adsCoupons; }
    // Raised by every Purchase, also by a repeated one.
    Engine::EventSource<>& Purchased() { return _purchased; }

    void Purchase();

    Core::DisabledAdsStateData GetStateData() const;

private:
    bool _isPurchased;
    Monetisation::FullScreenAdState _fullScreenAdState;
    Monetisation::AdsCoupons _adsCoupons;
    Engine::Event<> _purchased;
};

} // namespace Game::Monetisation
