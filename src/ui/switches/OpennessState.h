#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/State.h"

namespace Zelt::Common {
class IOpenable;
}

namespace Zelt::UI::Switches {

// On while the openable thing on the same node (a shelf, a room) is open. It follows the
// openable from its creation until it is destroyed, enabled or not, so a widget that is hidden
// while the thing opens shows the right look when it comes back.
class OpennessState : public State {
public:
    OpennessState() = default;
    ~OpennessState() override;
    OpennessState(const OpennessState&) = delete;
    OpennessState& operator=(const OpennessState&) = delete;

    // Designer-set fields: _isOn (until the openable is found).
    static void Describe(Engine::Fields<OpennessState>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    void OpenableOnOpenChanged(bool isOpen);
    void StopFollowing();

    Common::IOpenable* _openable = nullptr;
    // The component behind _openable, so that a destroyed one is not unsubscribed from.
    Engine::WeakRef<Engine::Component> _openableComponent;
};

} // namespace Zelt::UI::Switches
