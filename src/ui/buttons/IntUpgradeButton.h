#pragma once

#include "engine/core/Event.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/IPurchase.h"
#include "ui/buttons/UpgradeButtonBase.h"

namespace Zelt::UI::Buttons {

// Raises an upgradable level by one for the next level's whole-number price in an int currency,
// and raises Purchased. IsOn says whether the level is below its maximum and the currency covers
// the price. The text is the price, or with _isRenderCurrentCurrency what the player has against
// it: "3/10". While enabled it follows the currency, the price curve and the level; all three
// must outlive it (or be replaced before they go).
class IntUpgradeButton : public UpgradeButtonBase<int>, public IPurchase {
public:
    Engine::EventSource<>& Purchased() override { return _purchased; }

    IntUpgradeButton& SetCurrency(Common::Currency::ICurrency<int>& currency);
    IntUpgradeButton& SetUpgradable(Common::Upgrade::IUpgradable& upgradable);
    IntUpgradeButton& SetIncrement(Common::Increments::IIncrement<int>& increment);

    // Designer-set fields: _isOn, _button, _isRenderCurrentCurrency, _priceDisplay.
    static void Describe(Engine::Fields<IntUpgradeButton>& f);

private:
    void Redraw() override;
    void Upgraded() override;
    void CurrencyChanged() override;

    bool _isRenderCurrentCurrency = false;
    Engine::Event<> _purchased;
};

} // namespace Zelt::UI::Buttons
