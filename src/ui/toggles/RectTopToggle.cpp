/*
 * Writes one of two configured top insets into the rectangle's upper offset, using the target
 * looked up once in Awake; without a target, changes are ignored.
 */
#include "ui/toggles/RectTopToggle.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::Toggles {

void RectTopToggle::Describe(Engine::Fields<RectTopToggle>& f) {
    f.Include<ZeltToggle>();
    f.Field("_onTop", &RectTopToggle::_onTop);
    f.Field("_offTop", &RectTopToggle::_offTop);
}

void RectTopToggle::Awake() {
    _target = GetNode().GetComponent<Engine::RectTransform>();
    ZeltToggle::Awake();
}

void RectTopToggle::Change(bool isOn) {
    Engine::RectTransform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    Engine::Vector2 offset = target->OffsetMax();
    // The offset grows upwards while the inset is measured downwards, hence the sign: an _onTop of
    // 40 gives an offset of -40.
    offset.y = -(isOn ? _onTop : _offTop);
    target->SetOffsetMax(offset);
}

} // namespace Zelt::UI::Toggles
