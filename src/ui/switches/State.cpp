/*
 * Keeps the on/off value and announces real changes.
 */
#include "ui/switches/State.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Switches {

void State::Describe(Engine::Fields<State>& f) { f.Field("_isOn", &State::_isOn); }

void State::SetIsOn(bool isOn) {
    if (_isOn == isOn) {
        return;
    }
    // Stored before raising, so a listener that reads IsOn sees the new value.
    _isOn = isOn;
    _changed.Raise(isOn);
}

} // namespace Zelt::UI::Switches
