/*
 * Moves a rectangle between two vertical positions.
 */
#include "ui/toggles/RectLocalPosYToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::Toggles {

void RectLocalPosYToggle::Describe(Engine::Fields<RectLocalPosYToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_onPosY", &RectLocalPosYToggle::_onPosY);
    f.Field("_offPosY", &RectLocalPosYToggle::_offPosY);
}

void RectLocalPosYToggle::Awake() {
    // Looked up before the base Awake, in case that already calls Change.
    _target = GetNode().GetComponent<Engine::RectTransform>();
    ZeltToggle::Awake();
}

void RectLocalPosYToggle::Change(bool isOn) {
    Engine::RectTransform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    // The current position is read first so that x is kept: from (12, 5) with _onPosY 40, turning
    // on gives (12, 40).
    Engine::Vector2 position = target->AnchoredPosition();
    position.y = isOn ? _onPosY : _offPosY;
    target->SetAnchoredPosition(position);
}

} // namespace Zelt::UI::Toggles
