#pragma once

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/Switch.h"

namespace Zelt::UI::Tabs {

// One tab of a SwitchableTabs group: a click on its button turns it on and raises Switched.
class SwitchableTabItem : public Switches::Switch {
public:
    Engine::EventSource<SwitchableTabItem&>& Switched() { return _switched; }

    // Designer-set fields: _isOn, _button.
    static void Describe(Engine::Fields<SwitchableTabItem>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    void ButtonOnClicked();

    Engine::WeakRef<Engine::Button> _button;
    Engine::WeakRef<Engine::Button> _subscribed;
    Engine::Event<SwitchableTabItem&> _switched;
};

} // namespace Zelt::UI::Tabs
