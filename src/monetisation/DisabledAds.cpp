/*
 * Keeps the purchase flag and the full-screen ad state in step, both on restoring a record and on
 * a new purchase.
 */
#include "monetisation/DisabledAds.h"

namespace Game::Monetisation {

DisabledAds::DisabledAds(const Core::DisabledAdsStateData& data)
    : _isPurchased(data.IsPurchased), _adsCoupons(data.AdsCouponsCount) {
    SetInstance(this);
    if (_isPurchased) {
        _fullScreenAdState.SetIsActive(false);
    }
}

void DisabledAds::Purchase() {
    _isPurchased = true;
    _fullScreenAdState.SetIsActive(false);
    // Raised last, so listeners find both the purchase flag and the ad state already changed.
    _purchased.Raise();
}

Core::DisabledAdsStateData DisabledAds::GetStateData() const {
    Core::DisabledAdsStateData data;
    data.IsPurchased = _isPurchased;
    data.AdsCouponsCount = _adsCoupons.Value();
    return data;
}

} // namespace Game::Monetisation
