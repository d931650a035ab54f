#pragma once

#include "common/ICondition.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/DoubleBuyButton.h"

namespace Zelt::UI::Buttons {

// A buy button that also waits for one condition (a required level, an opened room): IsOn
// needs the money and the condition. While enabled it follows the condition too, which must
// outlive it (or be replaced through SetCondition before it goes).
class ConditionBuyButton : public DoubleBuyButton {
public:
    ConditionBuyButton& SetCondition(Common::ICondition& condition);

    // Designer-set fields: _isOn, _priceText, _button.
    static void Describe(Engine::Fields<ConditionBuyButton>& f);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetPurchasePossible() override;

private:
    void Follow();
    void Unfollow();
    void ConditionOnCorrectChanged(bool isCorrect);

    Common::ICondition* _condition = nullptr;
    Common::ICondition* _followed = nullptr;
};

} // namespace Zelt::UI::Buttons
