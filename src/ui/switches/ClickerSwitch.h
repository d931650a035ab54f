#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/Switch.h"

namespace Zelt::UI::Switches {

// A switch that flips at every click of its button (the music and sound switches).
class ClickerSwitch : public Switch {
public:
    // Designer-set fields: _isOn, _button.
    static void Describe(Engine::Fields<ClickerSwitch>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    void ButtonOnClicked();

    Engine::WeakRef<Engine::Button> _button;
    // The button we subscribed to, so OnDestroy unsubscribes from that one even if the field changed.
    Engine::WeakRef<Engine::Button> _subscribed;
};

} // namespace Zelt::UI::Switches
