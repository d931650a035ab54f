/*
 * Turns presses into upgrades with a routine. OnPointerDown starts Repeat, which upgrades while
 * the hold lasts, and OnPointerUp upgrades once if Repeat has not done so; release and disabling
 * both end in StopRepeat.
 */
#include "ui/buttons/PressedImprovedUpgradeButton.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Buttons {

void PressedImprovedUpgradeButton::Describe(Engine::Fields<PressedImprovedUpgradeButton>& f) {
    f.Include<ImprovedUpgradeButton>();
}

void PressedImprovedUpgradeButton::Init(Common::Currency::ICurrency<double>& currency, Common::ICondition& condition) {
    // The base Init would register a click as well, and a tap could then upgrade twice.
    Bind(currency, condition);
}

void PressedImprovedUpgradeButton::OnPointerDown(const Engine::PointerEventData&) {
    StopRepeat();
    _isButtonDown = true;
    _repeat = StartRoutine(Repeat());
}

void PressedImprovedUpgradeButton::OnPointerUp(const Engine::PointerEventData&) {
    // _isUpgraded must be read before StopRepeat clears it.
    if (!_isUpgraded && IsOn()) {
        Upgrade();
    }
    StopRepeat();
}

void PressedImprovedUpgradeButton::Disable() { StopRepeat(); }

Engine::Routine PressedImprovedUpgradeButton::Repeat() {
    // Held for 0.9 s, it upgrades at about 0.4, 0.6 and 0.8 s; released at 0.3 s, the loop is not
    // entered.
    co_await Engine::WaitSeconds{_firstDelay};
    while (_isButtonDown) {
        if (!IsOn()) {
            // Out of money (or at the top): the hold ends here, as if released without a tap.
            _isButtonDown = false;
            _isUpgraded = false;
            _repeat = {};
            co_return;
        }
        Upgrade();
        _isUpgraded = true;
        co_await Engine::WaitSeconds{_clickInterval};
    }
}

void PressedImprovedUpgradeButton::StopRepeat() {
    if (_repeat) {
        StopRoutine(_repeat);
        _repeat = {};
    }
    _isButtonDown = false;
    _isUpgraded = false;
}

} // namespace Zelt::UI::Buttons
