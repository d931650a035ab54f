#pragma once

#include <vector>

#include "common/ICondition.h"
#include "engine/serialization/Forward.h"
#include "ui/buttons/DoubleBuyButton.h"

namespace Zelt::UI::Buttons {

// A buy button that also waits for conditions: IsOn needs the money and every condition. It
// follows a condition from AddCondition on for as long as it lives (re-checking only while
// active in the scene), so the conditions must outlive it.
class ConditionDoubleBuyButton : public DoubleBuyButton {
public:
    ConditionDoubleBuyButton() = default;
    ~ConditionDoubleBuyButton() override;

    ConditionDoubleBuyButton& AddCondition(Common::ICondition& condition);

    // Designer-set fields: _isOn, _priceText, _button.
    static void Describe(Engine::Fields<ConditionDoubleBuyButton>& f);

protected:
    void SetPurchasePossible() override;

private:
    void ConditionOnCorrectChanged(bool isCorrect);

    std::vector<Common::ICondition*> _conditions;
};

} // namespace Zelt::UI::Buttons
