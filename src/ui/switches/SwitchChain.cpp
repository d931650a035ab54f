/*
 * Subscribes to the state's change event on enable, copies the current value across once, then
 * forwards later values to the linked switch until the component is disabled or destroyed.
 */
#include "ui/switches/SwitchChain.h"

#include "engine/serialization/Fields.h"
#include "ui/switches/State.h"
#include "ui/switches/Switch.h"

namespace Zelt::UI::Switches {

SwitchChain::~SwitchChain() { StopFollowing(); }

void SwitchChain::Describe(Engine::Fields<SwitchChain>& f) {
    f.Field("_state", &SwitchChain::_state);
    f.Field("_linkSwitch", &SwitchChain::_linkSwitch);
}

void SwitchChain::OnEnable() {
    State* state = _state.Get();
    if (state == nullptr) {
        return;
    }
    state->Changed().Add<&SwitchChain::StateOnChanged>(this);
    // Remembered apart from _state, so StopFollowing unsubscribes from the state that was really
    // subscribed to, even if _state refers to another by then.
    _followed = state;
    StateOnChanged(state->IsOn());
}

void SwitchChain::OnDisable() { StopFollowing(); }

void SwitchChain::StateOnChanged(bool isOn) {
    if (Switch* link = _linkSwitch.Get()) {
        link->SetState(isOn);
    }
}

void SwitchChain::StopFollowing() {
    if (State* state = _followed.Get()) {
        state->Changed().Remove<&SwitchChain::StateOnChanged>(this);
    }
    _followed.Reset();
}

} // namespace Zelt::UI::Switches
