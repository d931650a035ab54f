/*
 * Holds what the sliding panels share: their designer fields and the ending of a slide, which also
 * happens on destruction so that no slide outlives its component.
 */
#include "ui/sideui/MovableSideUI.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::SideUI {

void MovableSideUI::Describe(Engine::Fields<MovableSideUI>& f) {
    f.Field("_sideUI", &MovableSideUI::_sideUI);
    f.Field("_offset", &MovableSideUI::_offset);
    f.Field("_moveTime", &MovableSideUI::_moveTime);
}

void MovableSideUI::OnDestroy() { StopMove(); }

void MovableSideUI::StopMove() {
    _move.Kill();
    _move = {};
}

} // namespace Zelt::UI::SideUI
