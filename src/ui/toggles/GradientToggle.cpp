/*
 * Picks one of two named gradient presets for a text.
 */
#include "ui/toggles/GradientToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Text.h"

namespace Zelt::UI::Toggles {

void GradientToggle::Describe(Engine::Fields<GradientToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_onGradient", &GradientToggle::_onGradient);
    f.Field("_offGradient", &GradientToggle::_offGradient);
}

void GradientToggle::Awake() {
    // Must precede the base Awake: a Change call arriving without the text returns early and its
    // look is lost.
    _text = GetNode().GetComponent<Engine::Text>();
    ZeltToggle::Awake();
}

void GradientToggle::Change(bool isOn) {
    Engine::Text* target = _text.Get();
    if (target == nullptr) {
        return;
    }
    target->SetGradientPreset(isOn ? _onGradient : _offGradient);
}

} // namespace Zelt::UI::Toggles
