/*
 * Switches a rectangle between two heights.
 */
#include "ui/toggles/HeightToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::Toggles {

void HeightToggle::Describe(Engine::Fields<HeightToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_onHeight", &HeightToggle::_onHeight);
    f.Field("_offHeight", &HeightToggle::_offHeight);
}

void HeightToggle::Awake() {
    // The base Awake comes second, so any Change it triggers finds the rectangle.
    _target = GetNode().GetComponent<Engine::RectTransform>();
    ZeltToggle::Awake();
}

void HeightToggle::Change(bool isOn) {
    Engine::RectTransform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    // Only the vertical size is set, so the width stays as it was; with both heights at their
    // default 0, either look collapses the rectangle.
    target->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, isOn ? _onHeight : _offHeight);
}

} // namespace Zelt::UI::Toggles
