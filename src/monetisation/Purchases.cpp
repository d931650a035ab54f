#include "monetisation/Purchases.h"

namespace Game::Monetisation {

Purchases::Purchases(const Core::PurchasesStateData& data)
    : _purchaseCounter(data.PurchaseCounterValue), _disabledAds(data.DisabledAds), _adsBonuses(data.AdsBonuses) {
    SetInstance(this);

    // Removed ads already switched full-screen ads off; a counter still at 0 must not switch them
    // back on (a record can say "purchased" with no purchase counted).
    FullScreenAdState& fullScreenAdState = _disabledAds.FullScreenAdState();
    fullScreenAdState.SetIsActive(_purchaseCounter.Value() == 0 && fullScreenAdState.IsActive());
    if (_purchaseCounter.Value() == 0) {
        _purchaseCounter.ValueChanged().Add<&Purchases::PurchaseCounterOnValueChanged>(this);
        _isFollowingCounter = true;
    }

    _disabledAds.Purchased().Add<&Purchases::DisabledAdsOnPurchased>(this);
}

Purchases::~Purchases() {
    if (_isFollowingCounter) {
        _purchaseCounter.ValueChanged().Remove<&Purchases::PurchaseCounterOnValueChanged>(this);
    }
    _disabledAds.Purchased().Remove<&Purchases::DisabledAdsOnPurchased>(this);
}

Core::PurchasesStateData Purchases::GetStateData() const {
    Core::PurchasesStateData data;
    data.PurchaseCounterValue = _purchaseCounter.Value();
    data.DisabledAds = _disabledAds.GetStateData();
    data.AdsBonuses = _adsBonuses.GetStateData();
    return data;
}

// The first change of a counter that stood at 0 is the first purchase; after it full-screen ads
// stay off whatever the counter does.
void Purchases::PurchaseCounterOnValueChanged(int) {
    _purchaseCounter.ValueChanged().Remove<&Purchases::PurchaseCounterOnValueChanged>(this);
    _isFollowingCounter = false;
    _disabledAds.FullScreenAdState().SetIsActive(false);
}

void Purchases::DisabledAdsOnPurchased() {
    _purchaseCounter.Add(1);
    _purchased.Raise();
}

} // namespace Game::Monetisation
