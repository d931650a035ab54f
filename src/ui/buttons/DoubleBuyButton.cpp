/*
 * Keeps IsOn in step with whether a currency covers a price, and turns a click into a payment.
 * Awake and OnDestroy frame the click, OnEnable and OnDisable the currency event. _followed holds
 * the currency actually subscribed to, so removal reaches the right one. Checks go through the
 * virtual SetPurchasePossible, which lets a subclass add its own terms.
 */
#include "ui/buttons/DoubleBuyButton.h"

#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Zelt::UI::Buttons {

void DoubleBuyButton::Describe(Engine::Fields<DoubleBuyButton>& f) {
    f.Include<State>();
    f.Field("_priceText", &DoubleBuyButton::_priceText);
    f.Field("_button", &DoubleBuyButton::_button);
}

DoubleBuyButton& DoubleBuyButton::SetCurrency(Common::Currency::ICurrency<double>& currency) {
    if (_followed != nullptr) {
        _followed->ValueChanged().Remove<&DoubleBuyButton::CurrencyOnValueChanged>(this);
        _followed = nullptr;
    }
    _currency = &currency;
    // A disabled button only stores the currency; OnEnable subscribes later.
    if (IsActiveAndEnabled()) {
        _currency->ValueChanged().Add<&DoubleBuyButton::CurrencyOnValueChanged>(this);
        _followed = _currency;
    }
    SetPurchasePossible();
    return *this;
}

DoubleBuyButton& DoubleBuyButton::SetPrice(double price) {
    _price = price;
    if (Engine::Text* text = _priceText.Get()) {
        text->SetText(ScientificNotation::ScientificNotationExtension::ToScnString(price, 2));
    }
    SetPurchasePossible();
    return *this;
}

void DoubleBuyButton::Awake() {
    if (Engine::Button* button = _button.Get()) {
        button->Clicked().Add<&DoubleBuyButton::ButtonOnClicked>(this);
        _subscribed = button;
    }
}

void DoubleBuyButton::OnEnable() {
    // The _followed test stops a second subscription when SetCurrency has already made one.
    if (_currency != nullptr && _followed == nullptr) {
        _currency->ValueChanged().Add<&DoubleBuyButton::CurrencyOnValueChanged>(this);
        _followed = _currency;
    }
    // Changes of the money were not heard while disabled, so IsOn is brought up to date here.
    SetPurchasePossible();
}

void DoubleBuyButton::OnDisable() {
    if (_followed != nullptr) {
        _followed->ValueChanged().Remove<&DoubleBuyButton::CurrencyOnValueChanged>(this);
        _followed = nullptr;
    }
}

void DoubleBuyButton::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&DoubleBuyButton::ButtonOnClicked>(this);
    }
    _subscribed = nullptr;
}

void DoubleBuyButton::SetPurchasePossible() { SetIsOn(CanSpend()); }

// Without a currency nothing can be bought, not even at the starting price of 0.
bool DoubleBuyButton::CanSpend() const { return _currency != nullptr && _currency->CheckSpend(_price); }

void DoubleBuyButton::BuyProduct() {
    // The click does not look at IsOn: TrySpend decides again, and Purchased is raised only if it
    // succeeds.
    if (_currency != nullptr && _currency->TrySpend(_price)) {
        _purchased.Raise();
    }
}

void DoubleBuyButton::ButtonOnClicked() { BuyProduct(); }

void DoubleBuyButton::CurrencyOnValueChanged(double) { SetPurchasePossible(); }

} // namespace Zelt::UI::Buttons
