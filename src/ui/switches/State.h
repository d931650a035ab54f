#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/IState.h"

namespace Zelt::UI::Switches {

// The component form of an on/off fact. Toggles on the same widget follow Changed and show
// one of their two looks; subclasses decide what the fact is.
class State : public Engine::Component, public virtual IState {
public:
    Engine::EventSource<bool>& Changed() override { return _changed; }
    bool IsOn() const override { return _isOn; }

    // Designer-set fields: _isOn.
    static void Describe(Engine::Fields<State>& f);

protected:
    // Stores the value and raises Changed only when it differs from the current one.
    void SetIsOn(bool isOn);

private:
    Engine::Event<bool> _changed;
    bool _isOn = true;
};

} // namespace Zelt::UI::Switches
