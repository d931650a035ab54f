/*
 * Sells level upgrades for money and keeps the price text and IsOn current. Init or Bind supplies
 * the currency and the condition, Set the level; until both a currency and a level are there,
 * Check keeps IsOn off. Follow subscribes to the sources and Unfollow lets go of them, so
 * exchanging a source on an enabled button means Unfollow, store, Follow. Source events lead to
 * Check, or to Redraw when the price moves, while a click leads to Upgrade.
 */
#include "ui/buttons/ImprovedUpgradeButton.h"

#include "common/scientific_notation/ScientificNotationExtension.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/improvable/LevelUpgradable.h"

namespace Zelt::UI::Buttons {

void ImprovedUpgradeButton::Describe(Engine::Fields<ImprovedUpgradeButton>& f) {
    f.Include<ButtonState>();
    f.Field("_priceDisplay", &ImprovedUpgradeButton::_priceDisplay);
}

// Init may register the click on a button that never woke, which gets no OnDestroy.
ImprovedUpgradeButton::~ImprovedUpgradeButton() { ReleaseButton(); }

void ImprovedUpgradeButton::Init(Common::Currency::ICurrency<double>& currency, Common::ICondition& condition) {
    Bind(currency, condition);
    // A repeated Init replaces the sources but does not register the click again, which would
    // upgrade twice per click.
    if (!_subscribed.IsSet()) {
        if (Engine::Button* button = Button()) {
            button->Clicked().Add<&ImprovedUpgradeButton::ButtonOnClicked>(this);
            _subscribed = button;
        }
    }
}

void ImprovedUpgradeButton::Bind(Common::Currency::ICurrency<double>& currency, Common::ICondition& condition) {
    // Read before Unfollow clears the flag; otherwise an enabled button would not follow its new
    // sources.
    const bool following = _isFollowing;
    Unfollow();
    _currency = &currency;
    _condition = &condition;
    if (following) {
        Follow();
        Check();
    }
}

void ImprovedUpgradeButton::Set(Game::Improvable::LevelUpgradable& upgrade) {
    // Follows the new price whenever the button is shown, also when it had no upgrade before.
    const bool following = _isFollowing;
    Unfollow();
    _upgrade = &upgrade;
    if (following) {
        Follow();
    }
    Redraw();
}

void ImprovedUpgradeButton::OnEnable() {
    Enable();
    Follow();
    Redraw();
}

void ImprovedUpgradeButton::OnDisable() {
    Disable();
    Unfollow();
}

void ImprovedUpgradeButton::OnDestroy() { ReleaseButton(); }

void ImprovedUpgradeButton::Upgrade() {
    // Tests the rules itself rather than relying on IsOn. At the maximum level it returns before
    // any money is spent.
    if (_upgrade == nullptr || _currency == nullptr || _upgrade->Level().IsMax() ||
        (_condition != nullptr && !_condition->IsCorrect())) {
        return;
    }
    if (_currency->TrySpend(CurrentPrice())) {
        _upgrade->Upgrade();
    }
}

void ImprovedUpgradeButton::Follow() {
    if (_isFollowing) {
        return;
    }
    _isFollowing = true;
    // These copies, nulls included, tell Unfollow where to remove the handlers, even if _currency,
    // _condition or _upgrade has changed by then.
    _followedCurrency = _currency;
    _followedCondition = _condition;
    _followedUpgrade = _upgrade;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().Add<&ImprovedUpgradeButton::CurrencyOnValueChanged>(this);
    }
    if (_followedCondition != nullptr) {
        _followedCondition->CorrectChanged().Add<&ImprovedUpgradeButton::ConditionOnCorrectChanged>(this);
    }
    if (_followedUpgrade != nullptr) {
        _followedUpgrade->UpgradePrice().ValueChanged().Add<&ImprovedUpgradeButton::UpgradePriceOnValueChanged>(this);
    }
}

void ImprovedUpgradeButton::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    if (_followedCurrency != nullptr) {
        _followedCurrency->ValueChanged().Remove<&ImprovedUpgradeButton::CurrencyOnValueChanged>(this);
    }
    if (_followedCondition != nullptr) {
        _followedCondition->CorrectChanged().Remove<&ImprovedUpgradeButton::ConditionOnCorrectChanged>(this);
    }
    if (_followedUpgrade != nullptr) {
        _followedUpgrade->UpgradePrice().ValueChanged().Remove<&ImprovedUpgradeButton::UpgradePriceOnValueChanged>(
            this);
    }
    _followedCurrency = nullptr;
    _followedCondition = nullptr;
    _followedUpgrade = nullptr;
}

void ImprovedUpgradeButton::Redraw() {
    if (_upgrade != nullptr) {
        if (Engine::Text* text = _priceDisplay.Get()) {
            text->SetText(ScientificNotation::ScientificNotationExtension::ToScnString(CurrentPrice(), 2));
        }
    }
    Check();
}

void ImprovedUpgradeButton::Check() {
    // A missing condition does not block the purchase, but a missing level or currency does. The
    // null test on _upgrade must stay ahead of the Level() call.
    if (_upgrade == nullptr || _currency == nullptr || (_condition != nullptr && !_condition->IsCorrect()) ||
        _upgrade->Level().IsMax()) {
        SetIsOn(false);
        return;
    }
    SetIsOn(_currency->CheckSpend(CurrentPrice()));
}

double ImprovedUpgradeButton::CurrentPrice() const {
    return _upgrade != nullptr ? _upgrade->UpgradePrice().Value() : 0.0;
}

// Called from OnDestroy and from the destructor; after the Reset a second call finds no button and
// does nothing.
void ImprovedUpgradeButton::ReleaseButton() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&ImprovedUpgradeButton::ButtonOnClicked>(this);
    }
    _subscribed.Reset();
}

void ImprovedUpgradeButton::ButtonOnClicked() { Upgrade(); }

void ImprovedUpgradeButton::CurrencyOnValueChanged(double) { Check(); }

void ImprovedUpgradeButton::ConditionOnCorrectChanged(bool) { Check(); }

// A new price changes the text as well as what can be afforded, so this redraws where the other
// two handlers only check.
void ImprovedUpgradeButton::UpgradePriceOnValueChanged(double) { Redraw(); }

} // namespace Zelt::UI::Buttons
