#include "ui/buttons/IntUpgradeButton.h"

#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "localization/Localized.h"

namespace Zelt::UI::Buttons {

void IntUpgradeButton::Describe(Engine::Fields<IntUpgradeButton>& f) {
    f.Include<ButtonState>();
    f.Field("_isRenderCurrentCurrency", &IntUpgradeButton::_isRenderCurrentCurrency);
    f.Field("_priceDisplay", &IntUpgradeButton::_priceDisplay);
}

IntUpgradeButton& IntUpgradeButton::SetCurrency(Common::Currency::ICurrency<int>& currency) {
    _currency = &currency;
    Rebind();
    return *this;
}

IntUpgradeButton& IntUpgradeButton::SetUpgradable(Common::Upgrade::IUpgradable& upgradable) {
    _upgradable = &upgradable;
    Rebind();
    return *this;
}

IntUpgradeButton& IntUpgradeButton::SetIncrement(Common::Increments::IIncrement<int>& increment) {
    _increment = &increment;
    Rebind();
    return *this;
}

void IntUpgradeButton::Awake() {
    if (Engine::Button* button = Button()) {
        button->Clicked().Add<&IntUpgradeButton::ButtonOnClicked>(this);
        _subscribed = button;
    }
}

void IntUpgradeButton::OnEnable() {
    NewPrice();
    Follow();
}

void IntUpgradeButton::OnDisable() { Unfollow(); }

void IntUpgradeButton::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&IntUpgradeButton::ButtonOnClicked>(this);
    }
    _subscribed = nullptr;
}

// A source swapped while enabled is followed from then on instead of the old one.
void IntUpgradeButton::Rebind() {
    if (_isFollowing) {
        Unfollow();
        NewPrice();
        Follow();
    }
}

void IntUpgradeButton::Follow() {
    if (_isFollowing) {
        return;
    }
    _isFollowing = true;
    _followedCurrency = _currency;
    _followedIncrement = _increment;
    _followedUpgradable = _upgradable;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().Add<&IntUpgradeButton::CurrencyOnValueChanged>(this);
    }
    if (_followedIncrement != nullptr) {
        _followedIncrement->ValueChanged().Add<&IntUpgradeButton::IncrementOnValueChanged>(this);
    }
    if (_followedUpgradable != nullptr) {
        _followedUpgradable->ValueChanged().Add<&IntUpgradeButton::UpgradableOnValueChanged>(this);
    }
}

void IntUpgradeButton::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().Remove<&IntUpgradeButton::CurrencyOnValueChanged>(this);
    }
    if (_followedIncrement != nullptr) {
        _followedIncrement->ValueChanged().Remove<&IntUpgradeButton::IncrementOnValueChanged>(this);
    }
    if (_followedUpgradable != nullptr) {
        _followedUpgradable->ValueChanged().Remove<&IntUpgradeButton::UpgradableOnValueChanged>(this);
    }
    _followedCurrency = nullptr;
    _followedIncrement = nullptr;
    _followedUpgradable = nullptr;
}

void IntUpgradeButton::Upgrade() {
    if (_upgradable == nullptr || _currency == nullptr || _upgradable->IsMax() ||
        !_currency->TrySpend(_price)) {
        return;
    }
    _upgradable->Upgrade(1);
    _purchased.Raise();
}

void IntUpgradeButton::NewPrice() {
    if (_increment != nullptr) {
        _price = _increment->GetSumValueForNextCount(1);
    }
    Check();
    Redraw();
}

void IntUpgradeButton::Check() {
    SetIsOn(_upgradable != nullptr && _currency != nullptr && !_upgradable->IsMax() &&
            _currency->Value() >= _price);
}

void IntUpgradeButton::Redraw() {
    if (Localization::Localized* display = _priceDisplay.Get()) {
        using ScientificNotation::ScientificNotationExtension;
        if (_isRenderCurrentCurrency && _currency != nullptr) {
            display->SetValue(ScientificNotationExtension::ToScnString(_currency->Value()) + "/" +
                              ScientificNotationExtension::ToScnString(_price));
        } else {
            display->SetValue(ScientificNotationExtension::ToScnString(_price));
        }
    }
}

void IntUpgradeButton::ButtonOnClicked() { Upgrade(); }

void IntUpgradeButton::CurrencyOnValueChanged(int) {
    Check();
    // The text shows what the player has, so it changes with it.
    if (_isRenderCurrentCurrency) {
        Redraw();
    }
}

void IntUpgradeButton::IncrementOnValueChanged(int) { NewPrice(); }

void IntUpgradeButton::UpgradableOnValueChanged(int) { Check(); }

} // namespace Zelt::UI::Buttons
