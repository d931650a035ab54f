#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// Shows the state as whether a button takes clicks.
class ButtonActivityToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _button.
    static void Describe(Engine::Fields<ButtonActivityToggle>& f);

protected:
    void Change(bool isOn) override;

private:
    Engine::WeakRef<Engine::Button> _button;
};

} // namespace Zelt::UI::Toggles
