#include "ui/buttons/UpgradeButton.h"

#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "localization/Localized.h"

namespace Zelt::UI::Buttons {

void UpgradeButton::Describe(Engine::Fields<UpgradeButton>& f) {
    f.Include<ButtonState>();
    f.Field("_priceDisplay", &UpgradeButton::_priceDisplay);
}

UpgradeButton& UpgradeButton::SetCurrency(Common::Currency::ICurrency<double>& currency) {
    _currency = &currency;
    Rebind();
    return *this;
}

UpgradeButton& UpgradeButton::SetUpgradable(Common::Upgrade::IUpgradable& upgradable) {
    _upgradable = &upgradable;
    Rebind();
    return *this;
}

UpgradeButton& UpgradeButton::SetIncrement(Common::Increments::IIncrement<double>& increment) {
    _increment = &increment;
    Rebind();
    return *this;
}

void UpgradeButton::Awake() {
    if (Engine::Button* button = Button()) {
        button->Clicked().Add<&UpgradeButton::ButtonOnClicked>(this);
        _subscribed = button;
    }
}

void UpgradeButton::OnEnable() {
    NewPrice();
    Follow();
}

void UpgradeButton::OnDisable() { Unfollow(); }

void UpgradeButton::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&UpgradeButton::ButtonOnClicked>(this);
    }
    _subscribed = nullptr;
}

// A source swapped while enabled is followed from then on instead of the old one.
void UpgradeButton::Rebind() {
    if (_isFollowing) {
        Unfollow();
        NewPrice();
        Follow();
    }
}

void UpgradeButton::Follow() {
    if (_isFollowing) {
        return;
    }
    _isFollowing = true;
    _followedCurrency = _currency;
    _followedIncrement = _increment;
    _followedUpgradable = _upgradable;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().Add<&UpgradeButton::CurrencyOnValueChanged>(this);
    }
    if (_followedIncrement != nullptr) {
        _followedIncrement->ValueChanged().Add<&UpgradeButton::IncrementOnValueChanged>(this);
    }
    if (_followedUpgradable != nullptr) {
        _followedUpgradable->ValueChanged().Add<&UpgradeButton::UpgradableOnValueChanged>(this);
    }
}

void UpgradeButton::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().Remove<&UpgradeButton::CurrencyOnValueChanged>(this);
    }
    if (_followedIncrement != nullptr) {
        _followedIncrement->ValueChanged().Remove<&UpgradeButton::IncrementOnValueChanged>(this);
    }
    if (_followedUpgradable != nullptr) {
        _followedUpgradable->ValueChanged().Remove<&UpgradeButton::UpgradableOnValueChanged>(this);
    }
    _followedCurrency = nullptr;
    _followedIncrement = nullptr;
    _followedUpgradable = nullptr;
}

void UpgradeButton::Upgrade() {
    if (_upgradable == nullptr || _currency == nullptr || _upgradable->IsMax() ||
        !_currency->TrySpend(_price)) {
        return;
    }
    _upgradable->Upgrade(1);
}

void UpgradeButton::NewPrice() {
    if (_increment != nullptr) {
        _price = _increment->GetSumValueForNextCount(1);
    }
    Check();
    Redraw();
}

void UpgradeButton::Check() {
    SetIsOn(_upgradable != nullptr && _currency != nullptr && !_upgradable->IsMax() &&
            _currency->Value() >= _price);
}

void UpgradeButton::Redraw() {
    if (Localization::Localized* display = _priceDisplay.Get()) {
        display->SetValue(ScientificNotation::ScientificNotationExtension::ToScnString(_price, 0));
    }
}

void UpgradeButton::ButtonOnClicked() { Upgrade(); }

void UpgradeButton::CurrencyOnValueChanged(double) { Check(); }

void UpgradeButton::IncrementOnValueChanged(double) { NewPrice(); }

void UpgradeButton::UpgradableOnValueChanged(int) { Check(); }

} // namespace Zelt::UI::Buttons
