/*
 * Puts an int currency on top of UpgradeButtonBase: the setters pass the currency, level and
 * increment down and return this button for chaining. The overridden hooks add what is particular
 * here, namely the text with or without the owned amount, and the Purchased event for an upgrade.
 */
#include "ui/buttons/IntUpgradeButton.h"

#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"

namespace Zelt::UI::Buttons {

void IntUpgradeButton::Describe(Engine::Fields<IntUpgradeButton>& f) {
    f.Include<ButtonState>();
    f.Field("_isRenderCurrentCurrency", &IntUpgradeButton::_isRenderCurrentCurrency);
    f.Field("_priceDisplay", &IntUpgradeButton::_priceDisplay);
}

IntUpgradeButton& IntUpgradeButton::SetCurrency(Common::Currency::ICurrency<int>& currency) {
    SetCurrencySource(currency);
    return *this;
}

IntUpgradeButton& IntUpgradeButton::SetUpgradable(Common::Upgrade::IUpgradable& upgradable) {
    SetUpgradableSource(upgradable);
    return *this;
}

IntUpgradeButton& IntUpgradeButton::SetIncrement(Common::Increments::IIncrement<int>& increment) {
    SetIncrementSource(increment);
    return *this;
}

void IntUpgradeButton::Redraw() {
    Localization::Localized* display = PriceDisplay();
    if (display == nullptr) {
        return;
    }
    using ScientificNotation::ScientificNotationExtension;
    // The amount is shown only once a currency is set; before that the price stands alone, "10"
    // instead of "3/10".
    if (_isRenderCurrentCurrency && Currency() != nullptr) {
        display->SetValue(ScientificNotationExtension::ToScnString(Currency()->Value()) + "/" +
                          ScientificNotationExtension::ToScnString(Price()));
    } else {
        display->SetValue(ScientificNotationExtension::ToScnString(Price()));
    }
}

void IntUpgradeButton::Upgraded() { _purchased.Raise(); }

// The text shows what the player has, so it changes with it.
void IntUpgradeButton::CurrencyChanged() {
    // With the flag off the text holds only the price, which the owned amount does not affect.
    if (_isRenderCurrentCurrency) {
        Redraw();
    }
}

} // namespace Zelt::UI::Buttons
