/*
 * Binds the shared upgrade logic to a currency counted in doubles and draws its price in
 * scientific notation. The setters pass their source to the base, which rebinds if it is already
 * following, and return the button itself so that calls can be chained.
 */
#include "ui/buttons/UpgradeButton.h"

#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"

namespace Zelt::UI::Buttons {

void UpgradeButton::Describe(Engine::Fields<UpgradeButton>& f) {
    f.Include<ButtonState>();
    f.Field("_priceDisplay", &UpgradeButton::_priceDisplay);
}

UpgradeButton& UpgradeButton::SetCurrency(Common::Currency::ICurrency<double>& currency) {
    SetCurrencySource(currency);
    return *this;
}

UpgradeButton& UpgradeButton::SetUpgradable(Common::Upgrade::IUpgradable& upgradable) {
    SetUpgradableSource(upgradable);
    return *this;
}

UpgradeButton& UpgradeButton::SetIncrement(Common::Increments::IIncrement<double>& increment) {
    SetIncrementSource(increment);
    return *this;
}

// Reached from the base's NewPrice, after the price and IsOn are up to date.
void UpgradeButton::Redraw() {
    if (Localization::Localized* display = PriceDisplay()) {
        display->SetValue(ScientificNotation::ScientificNotationExtension::ToScnString(Price(), 0));
    }
}

} // namespace Zelt::UI::Buttons
