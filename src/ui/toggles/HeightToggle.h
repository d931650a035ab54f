#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// Shows the state as the height of a rectangle (a panel that folds open).
class HeightToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _onHeight, _offHeight. The target is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<HeightToggle>& f);

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    float _onHeight = 0.0f;
    float _offHeight = 0.0f;
    Engine::WeakRef<Engine::RectTransform> _target;
};

} // namespace Zelt::UI::Toggles
