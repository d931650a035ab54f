/*
 * Adds the button to the fields that Switch describes, _isOn among them.
 */
#include "ui/switches/ButtonSwitch.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"

namespace Zelt::UI::Switches {

void ButtonSwitch::Describe(Engine::Fields<ButtonSwitch>& f) {
    f.Include<Switch>();
    f.Field("_button", &ButtonSwitch::_button);
}

} // namespace Zelt::UI::Switches
