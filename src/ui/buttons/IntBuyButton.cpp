/*
 * Sells something for a whole-number price and keeps IsOn and the price text current while
 * enabled. The currency and the price come in through the setters, each of which lets go of the
 * old sources before storing the new one. Follow copies the pointers it subscribes to, and
 * Unfollow works from those copies. Changes of either source meet in Refresh; a click goes through
 * Buy to TrySpend.
 */
#include "ui/buttons/IntBuyButton.h"

#include <string>

#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Zelt::UI::Buttons {

void IntBuyButton::Describe(Engine::Fields<IntBuyButton>& f) {
    f.Include<Switch>();
    f.Field("_button", &IntBuyButton::_button);
    f.Field("_priceText", &IntBuyButton::_priceText);
    f.Field("_isAlwaysActive", &IntBuyButton::_isAlwaysActive);
    f.Field("_isRenderTotalCurrency", &IntBuyButton::_isRenderTotalCurrency);
}

IntBuyButton& IntBuyButton::SetCurrency(Common::Currency::ICurrency<int>& currency) {
    Unfollow();
    _currency = &currency;
    if (IsActiveAndEnabled()) {
        Follow();
        Refresh();
    }
    return *this;
}

IntBuyButton& IntBuyButton::SetPrice(Common::Values::IValue<int>& price) {
    Unfollow();
    // An IntValue left in _ownPrice by the other overload stays alive but is no longer consulted.
    _price = &price;
    if (IsActiveAndEnabled()) {
        Follow();
    }
    return *this;
}

IntBuyButton& IntBuyButton::SetPrice(int price) {
    // The old fixed price may still be followed: let it go before it is replaced.
    Unfollow();
    // The assignment destroys the previous IntValue, so _price is pointed at the new one before
    // anything reads it.
    _ownPrice = std::make_unique<Common::Values::IntValue>(price);
    _price = _ownPrice.get();
    if (IsActiveAndEnabled()) {
        Follow();
    }
    // A new price changes what can be afforded as well as the text.
    Refresh();
    return *this;
}

void IntBuyButton::Awake() {
    if (Engine::Button* button = _button.Get()) {
        button->Clicked().Add<&IntBuyButton::ButtonOnClicked>(this);
        _subscribed = button;
    }
}

void IntBuyButton::OnEnable() {
    Follow();
    Refresh();
}

void IntBuyButton::OnDisable() { Unfollow(); }

void IntBuyButton::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&IntBuyButton::ButtonOnClicked>(this);
    }
    _subscribed = nullptr;
}

void IntBuyButton::Follow() {
    // SetCurrency or SetPrice may already have subscribed; a second round would register the
    // handlers twice.
    if (_isFollowing) {
        return;
    }
    _isFollowing = true;
    _followedCurrency = _currency;
    _followedPrice = _price;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().Add<&IntBuyButton::CurrencyOnValueChanged>(this);
    }
    if (_followedPrice != nullptr) {
        _followedPrice->ValueChanged().Add<&IntBuyButton::PriceOnValueChanged>(this);
    }
}

void IntBuyButton::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().Remove<&IntBuyButton::CurrencyOnValueChanged>(this);
    }
    if (_followedPrice != nullptr) {
        _followedPrice->ValueChanged().Remove<&IntBuyButton::PriceOnValueChanged>(this);
    }
    _followedCurrency = nullptr;
    _followedPrice = nullptr;
}

void IntBuyButton::Refresh() {
    // This only forces the state: Buy still needs TrySpend to succeed.
    if (_isAlwaysActive) {
        SetState(true);
    } else if (_currency != nullptr && _price != nullptr) {
        // An exact match is enough: with a price of 5, an amount of 5 turns it on and 4 turns it
        // off.
        SetState(_currency->Value() >= _price->Value());
    } else {
        SetState(false);
    }
    Redraw();
}

void IntBuyButton::Redraw() {
    Engine::Text* text = _priceText.Get();
    if (text == nullptr || _price == nullptr) {
        return;
    }
    // The price is written in plain digits, 1500 as "1500"; only the amount in brackets goes
    // through ToScnString.
    std::string shown = std::to_string(_price->Value());
    if (_isRenderTotalCurrency && _currency != nullptr) {
        shown += " (";
        shown += ScientificNotation::ScientificNotationExtension::ToScnString(_currency->Value());
        shown += ")";
    }
    text->SetText(std::move(shown));
}

void IntBuyButton::Buy() {
    // Purchased follows a successful payment only, so a listener can hand out the goods without
    // checking the currency.
    if (_currency != nullptr && _price != nullptr && _currency->TrySpend(_price->Value())) {
        _purchased.Raise();
    }
}

void IntBuyButton::ButtonOnClicked() { Buy(); }

void IntBuyButton::CurrencyOnValueChanged(int) { Refresh(); }

void IntBuyButton::PriceOnValueChanged(int) { Refresh(); }

} // namespace Zelt::UI::Buttons
