#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Switches {

class State;
class Switch;

// Makes one switch repeat a state: while enabled, the linked switch is set to the state's
// value at once and on every change (a tab's look following the window it opens).
class SwitchChain : public Engine::Component {
public:
    SwitchChain() = default;
    ~SwitchChain() override;
    SwitchChain(const SwitchChain&) = delete;
    SwitchChain& operator=(const SwitchChain&) = delete;

    // Designer-set fields: _state, _linkSwitch.
    static void Describe(Engine::Fields<SwitchChain>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void StateOnChanged(bool isOn);
    void StopFollowing();

    Engine::WeakRef<State> _state;
    Engine::WeakRef<Switch> _linkSwitch;
    Engine::WeakRef<State> _followed;
};

} // namespace Zelt::UI::Switches
