/*
 * Reduces the coupon count to an availability flag and announces its flips: a count going 0, 3, 2,
 * 0 raises true, nothing, then false.
 */
#include "monetisation/AdsCoupons.h"

namespace Game::Monetisation {

// Starting from Value() keeps the flag in line with what the base class holds.
AdsCoupons::AdsCoupons(int count) : IntCurrency(count), _isAvailable(Value() != 0) {
    ValueChanged().Add<&AdsCoupons::AdsCouponsOnValueChanged>(this);
}

AdsCoupons::~AdsCoupons() { ValueChanged().Remove<&AdsCoupons::AdsCouponsOnValueChanged>(this); }

void AdsCoupons::AdsCouponsOnValueChanged(int value) {
    const bool isAvailable = value != 0;
    if (_isAvailable == isAvailable) {
        return;
    }
    _isAvailable = isAvailable;
    _availableChanged.Raise(isAvailable);
}

} // namespace Game::Monetisation
