#include "ui/buttons/ConditionDoubleBuyButton.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Buttons {

void ConditionDoubleBuyButton::Describe(Engine::Fields<ConditionDoubleBuyButton>& f) {
    f.Include<DoubleBuyButton>();
    // _conditions are handed over in code (AddCondition).
}

// The conditions are followed whether or not the button ever woke, so they are let go here
// rather than in OnDestroy.
ConditionDoubleBuyButton::~ConditionDoubleBuyButton() {
    for (Common::ICondition* condition : _conditions) {
        condition->CorrectChanged().Remove<&ConditionDoubleBuyButton::ConditionOnCorrectChanged>(this);
    }
}

ConditionDoubleBuyButton& ConditionDoubleBuyButton::AddCondition(Common::ICondition& condition) {
    condition.CorrectChanged().Add<&ConditionDoubleBuyButton::ConditionOnCorrectChanged>(this);
    _conditions.push_back(&condition);
    SetPurchasePossible();
    return *this;
}

void ConditionDoubleBuyButton::SetPurchasePossible() {
    bool possible = CanSpend();
    for (const Common::ICondition* condition : _conditions) {
        possible = possible && condition->IsCorrect();
    }
    SetIsOn(possible);
}

void ConditionDoubleBuyButton::ConditionOnCorrectChanged(bool) {
    if (IsActiveAndEnabled()) {
        SetPurchasePossible();
    }
}

} // namespace Zelt::UI::Buttons
