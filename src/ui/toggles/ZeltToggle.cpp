/*
 * Turns a state's changes into calls of Change, which subclasses implement. OnEnable subscribes
 * and catches up, StateOnChanged passes on later changes, and OnDisable or destruction
 * unsubscribes. _isOn holds the look last applied and filters out repeats; Start alone skips that
 * filter.
 */
#include "ui/toggles/ZeltToggle.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "ui/switches/State.h"

namespace Zelt::UI::Toggles {

ZeltToggle::~ZeltToggle() { StopFollowing(); }

void ZeltToggle::Describe(Engine::Fields<ZeltToggle>& f) {
    f.Field("_state", &ZeltToggle::_state);
    f.Field("_isReverse", &ZeltToggle::_isReverse);
}

void ZeltToggle::Awake() {
    if (!_state) {
        _state = GetNode().GetComponent<Switches::State>();
    }
    if (!_state) {
        Engine::Log::Error(TypeInfo().Name + " on \"" + GetNode().Name() + "\" has no state to follow");
    }
}

void ZeltToggle::Start() {
    if (Switches::State* state = _state.Get()) {
        // _isOn starts as false, so OnEnable applies nothing for an off look; this call covers
        // that case. With _isReverse set, a state that is on gives true != true, the off look.
        _isOn = Look(state->IsOn());
        Change(_isOn);
    }
}

void ZeltToggle::OnEnable() {
    Switches::State* state = _state.Get();
    if (state == nullptr) {
        return;
    }
    state->Changed().Add<&ZeltToggle::StateOnChanged>(this);
    // Remembered apart from _state, so that unsubscribing reaches the same object even if _state
    // is changed meanwhile.
    _followed = state;
    const bool look = Look(state->IsOn());
    if (look != _isOn) {
        _isOn = look;
        Change(look);
    }
}

void ZeltToggle::OnDisable() { StopFollowing(); }

void ZeltToggle::StateOnChanged(bool isOn) {
    const bool look = Look(isOn);
    if (look != _isOn) {
        _isOn = look;
        Change(look);
    }
}

void ZeltToggle::StopFollowing() {
    if (Switches::State* state = _followed.Get()) {
        state->Changed().Remove<&ZeltToggle::StateOnChanged>(this);
    }
    _followed.Reset();
}

} // namespace Zelt::UI::Toggles
