/*
 * Flips its state at each button click, through SetState, so listeners of Changed hear of it. The
 * subscription lasts from Awake to OnDestroy, regardless of enabling in between.
 */
#include "ui/switches/ClickerSwitch.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"

namespace Zelt::UI::Switches {

void ClickerSwitch::Describe(Engine::Fields<ClickerSwitch>& f) {
    f.Include<Switch>();
    f.Field("_button", &ClickerSwitch::_button);
}

void ClickerSwitch::Awake() {
    if (Engine::Button* button = _button.Get()) {
        button->Clicked().Add<&ClickerSwitch::ButtonOnClicked>(this);
        _subscribed = button;
    }
}

void ClickerSwitch::OnDestroy() {
    if (Engine::Button* button = _subscribed.Get()) {
        button->Clicked().Remove<&ClickerSwitch::ButtonOnClicked>(this);
    }
    // Forgotten so that a second call removes nothing.
    _subscribed = nullptr;
}

void ClickerSwitch::ButtonOnClicked() { SetState(!IsOn()); }

} // namespace Zelt::UI::Switches
