/*
 * Adds one condition to the money check of DoubleBuyButton. The base class and the condition event
 * both end in the overridden SetPurchasePossible, which sets IsOn from both answers. _condition is
 * the one to ask and _followed the one subscribed to, so the two may differ while the button is
 * disabled.
 */
#include "ui/buttons/ConditionBuyButton.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Buttons {

void ConditionBuyButton::Describe(Engine::Fields<ConditionBuyButton>& f) {
    f.Include<DoubleBuyButton>();
    // _condition is handed over in code (SetCondition).
}

ConditionBuyButton& ConditionBuyButton::SetCondition(Common::ICondition& condition) {
    Unfollow();
    _condition = &condition;
    if (IsActiveAndEnabled()) {
        Follow();
    }
    SetPurchasePossible();
    return *this;
}

void ConditionBuyButton::OnEnable() {
    // Following comes first; the base OnEnable then ends in SetPurchasePossible, which catches up
    // on changes missed while disabled.
    Follow();
    DoubleBuyButton::OnEnable();
}

void ConditionBuyButton::OnDisable() {
    Unfollow();
    DoubleBuyButton::OnDisable();
}

void ConditionBuyButton::SetPurchasePossible() {
    // Without a condition only the money counts.
    SetIsOn(CanSpend() && (_condition == nullptr || _condition->IsCorrect()));
}

void ConditionBuyButton::Follow() {
    if (_condition != nullptr && _followed == nullptr) {
        _condition->CorrectChanged().Add<&ConditionBuyButton::ConditionOnCorrectChanged>(this);
        _followed = _condition;
    }
}

void ConditionBuyButton::Unfollow() {
    if (_followed != nullptr) {
        _followed->CorrectChanged().Remove<&ConditionBuyButton::ConditionOnCorrectChanged>(this);
        _followed = nullptr;
    }
}

void ConditionBuyButton::ConditionOnCorrectChanged(bool) { SetPurchasePossible(); }

} // namespace Zelt::UI::Buttons
