#pragma once

#include "engine/serialization/Forward.h"
#include "ui/switches/ISwitch.h"
#include "ui/switches/State.h"

namespace Zelt::UI::Switches {

// A state that anyone holding it may set; setting the current value raises nothing.
class Switch : public State, public ISwitch {
public:
    static void Describe(Engine::Fields<Switch>& f);

    virtual void SetState(bool isOn) override { SetIsOn(isOn); }
};

} // namespace Zelt::UI::Switches
