/*
 * Swaps a graphic between two full colours.
 */
#include "ui/toggles/GraphicColorToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Graphic.h"

namespace Zelt::UI::Toggles {

void GraphicColorToggle::Describe(Engine::Fields<GraphicColorToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_colorOn", &GraphicColorToggle::_colorOn);
    f.Field("_colorOff", &GraphicColorToggle::_colorOff);
}

void GraphicColorToggle::Awake() {
    // Cached ahead of the base Awake so that a first Change from it can take effect.
    _graphic = GetNode().GetComponent<Engine::Graphic>();
    ZeltToggle::Awake();
}

void GraphicColorToggle::Change(bool isOn) {
    Engine::Graphic* target = _graphic.Get();
    if (target == nullptr) {
        return;
    }
    // Replaces the whole colour, alpha included. Colours given through SetColors show at the next
    // Change, as the setter only stores them.
    target->SetColor(isOn ? _colorOn : _colorOff);
}

} // namespace Zelt::UI::Toggles
