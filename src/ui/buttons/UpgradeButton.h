#pragma once

#include "engine/serialization/Forward.h"
#include "ui/buttons/UpgradeButtonBase.h"

namespace Zelt::UI::Buttons {

// Raises an upgradable level by one for the next level's price in money. IsOn says whether the
// level is below its maximum and the money covers the price. While enabled it follows the
// money, the price curve and the level; all three must outlive it (or be replaced before they go).
class UpgradeButton : public UpgradeButtonBase<double> {
public:
    UpgradeButton& SetCurrency(Common::Currency::ICurrency<double>& currency);
    UpgradeButton& SetUpgradable(Common::Upgrade::IUpgradable& upgradable);
    UpgradeButton& SetIncrement(Common::Increments::IIncrement<double>& increment);

    // Designer-set fields: _isOn, _button, _priceDisplay.
    static void Describe(Engine::Fields<UpgradeButton>& f);

private:
    void Redraw() override;
};

} // namespace Zelt::UI::Buttons
