#pragma once

#include "engine/scene/Routine.h"
#include "engine/serialization/Forward.h"
#include "engine/ui/IPointerHandler.h"
#include "ui/buttons/ImprovedUpgradeButton.h"

namespace Zelt::UI::Buttons {

// An upgrade button for holding down: a tap upgrades once on release; a hold upgrades at 0.4 s
// and then every 0.2 s (of game time) until released or no longer allowed, and not again on
// release. It takes the presses itself rather than a click, so it must be the pointer handler
// of its object (no Button before it on the node).
class PressedImprovedUpgradeButton : public ImprovedUpgradeButton, public Engine::IPointerHandler {
public:
    static constexpr float _firstDelay = 0.4f;
    static constexpr float _clickInterval = 0.2f;

    // Stores the money and the condition; no click is registered.
    void Init(Common::Currency::ICurrency<double>& currency, Common::ICondition& condition) override;

    bool IsButtonDown() const { return _isButtonDown; }

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    // Designer-set fields: _isOn, _button, _priceDisplay.
    static void Describe(Engine::Fields<PressedImprovedUpgradeButton>& f);

protected:
    void Disable() override;

private:
    Engine::Routine Repeat();
    void StopRepeat();

    bool _isButtonDown = false;
    bool _isUpgraded = false;
    Engine::RoutineHandle _repeat;
};

} // namespace Zelt::UI::Buttons
