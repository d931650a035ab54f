#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// Shows the state as the top inset of a rectangle: its distance below the top edge it is
// anchored to.
class RectTopToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _onTop, _offTop. The target is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<RectTopToggle>& f);

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    float _onTop = 0.0f;
    float _offTop = 0.0f;
    Engine::WeakRef<Engine::RectTransform> _target;
};

} // namespace Zelt::UI::Toggles
