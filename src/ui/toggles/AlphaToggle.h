#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// Shows the state as the alpha of a graphic (an icon dimmed while something cannot be bought).
class AlphaToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _alphaOn, _alphaOff. The graphic is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<AlphaToggle>& f);

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    float _alphaOn = 1.0f;
    float _alphaOff = 0.0f;
    Engine::WeakRef<Engine::Graphic> _graphic;
};

} // namespace Zelt::UI::Toggles
