/*
 * Adds the button to the fields described by State, which Include keeps available.
 */
#include "ui/switches/ButtonState.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"

namespace Zelt::UI::Switches {

void ButtonState::Describe(Engine::Fields<ButtonState>& f) {
    f.Include<State>();
    f.Field("_button", &ButtonState::_button);
}

} // namespace Zelt::UI::Switches
