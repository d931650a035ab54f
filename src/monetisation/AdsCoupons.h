#pragma once

#include "common/currency/IntCurrency.h"
#include "engine/core/Event.h"

namespace Game::Monetisation {

// The player's ad coupons: each one takes a reward without watching an ad. Reward buttons only
// care whether there is one, so besides the count it keeps IsAvailable (count other than 0) and
// raises AvailableChanged only when that flips.
//
// It follows its own ValueChanged, subscribed before anyone else can be: by the time another
// listener of ValueChanged runs, IsAvailable already tells the new state.
class AdsCoupons : public Zelt::Common::Currency::IntCurrency {
public:
    explicit AdsCoupons(int count);
    ~AdsCoupons() override;

    bool IsAvailable() const { return _isAvailable; }
    Engine::EventSource<bool>& AvailableChanged() { return _availableChanged; }

private:
    void AdsCouponsOnValueChanged(int value);

    bool _isAvailable;
    Engine::Event<bool> _availableChanged;
};

} // namespace Game::Monetisation
