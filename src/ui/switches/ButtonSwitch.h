#pragma once

#include "engine/EngineForward.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/Switch.h"

namespace Zelt::UI::Switches {

// A switch set by its owner (the selected language, the selected tab) that carries the
// button the owner listens to.
class ButtonSwitch : public Switch {
public:
    Engine::Button* Button() const { return _button; }

    // Designer-set fields: _isOn, _button.
    static void Describe(Engine::Fields<ButtonSwitch>& f);

private:
    Engine::Button* _button = nullptr;
};

} // namespace Zelt::UI::Switches
