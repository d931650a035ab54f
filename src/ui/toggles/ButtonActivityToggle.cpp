/*
 * Forwards the look to a button chosen by reference, not looked up on the toggle's node; without a
 * button, Change does nothing.
 */
#include "ui/toggles/ButtonActivityToggle.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"

namespace Zelt::UI::Toggles {

void ButtonActivityToggle::Describe(Engine::Fields<ButtonActivityToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_button", &ButtonActivityToggle::_button);
}

void ButtonActivityToggle::Change(bool isOn) {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(isOn);
    }
}

} // namespace Zelt::UI::Toggles
