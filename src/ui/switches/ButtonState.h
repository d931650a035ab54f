#pragma once

#include "engine/EngineForward.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/State.h"

namespace Zelt::UI::Switches {

// A state whose subclasses (the upgrade buttons) decide IsOn; it carries the button they use.
class ButtonState : public State {
public:
    Engine::Button* Button() const { return _button; }

    // Designer-set fields: _isOn, _button.
    static void Describe(Engine::Fields<ButtonState>& f);

protected:
    Engine::Button* _button = nullptr;
};

} // namespace Zelt::UI::Switches
