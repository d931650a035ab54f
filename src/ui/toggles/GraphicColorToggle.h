#pragma once

#include "engine/EngineForward.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/toggles/ZeltToggle.h"

namespace Zelt::UI::Toggles {

// Shows the state as the colour of a graphic.
class GraphicColorToggle : public ZeltToggle {
public:
    // Designer-set fields: _state, _isReverse, _colorOn, _colorOff; the graphic is the one on the
    // toggle's own node.
    static void Describe(Engine::Fields<GraphicColorToggle>& f);

    void SetColors(Engine::Color on, Engine::Color off) {
        _colorOn = on;
        _colorOff = off;
    }

    void Awake() override;

protected:
    void Change(bool isOn) override;

private:
    Engine::Color _colorOn = Engine::Color::White();
    Engine::Color _colorOff = Engine::Color::White();
    Engine::WeakRef<Engine::Graphic> _graphic;
};

} // namespace Zelt::UI::Toggles
