#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// Shows the state as the vertical position of a rectangle in its parent (its anchored Y:
// interface nodes are placed through their rectangles, not their node transforms).
class RectLocalPosYToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _onPosY, _offPosY. The target is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<RectLocalPosYToggle>& f);

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    float _onPosY = 0.0f;
    float _offPosY = 0.0f;
    Engine::WeakRef<Engine::RectTransform> _target;
};

} // namespace Zelt::UI::Toggles
