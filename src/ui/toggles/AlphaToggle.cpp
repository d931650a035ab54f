/*
 * Switches a graphic between two alpha values.
 */
#include "ui/toggles/AlphaToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Graphic.h"

namespace Zelt::UI::Toggles {

void AlphaToggle::Describe(Engine::Fields<AlphaToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_alphaOn", &AlphaToggle::_alphaOn);
    f.Field("_alphaOff", &AlphaToggle::_alphaOff);
}

void AlphaToggle::Awake() {
    // Found before the base Awake, so a Change call made from there already has its graphic.
    _graphic = GetNode().GetComponent<Engine::Graphic>();
    ZeltToggle::Awake();
}

void AlphaToggle::Change(bool isOn) {
    Engine::Graphic* target = _graphic.Get();
    if (target == nullptr) {
        return;
    }
    // Starts from the current colour, so red, green and blue set elsewhere survive.
    target->SetColor(target->GetColor().WithAlpha(isOn ? _alphaOn : _alphaOff));
}

} // namespace Zelt::UI::Toggles
