/*
 * Puts a content rectangle's anchored Y back to 0 whenever the component is disabled, or on a
 * direct call.
 */
#include "ui/components/ResetContentPosition.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::Components {

void ResetContentPosition::Describe(Engine::Fields<ResetContentPosition>& f) {
    f.Field("_content", &ResetContentPosition::_content);
}

void ResetContentPosition::ResetPosition() {
    if (Engine::RectTransform* content = _content.Get()) {
        // X is written back unchanged, so only the vertical scroll is lost.
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
    }
}

void ResetContentPosition::OnDisable() { ResetPosition(); }

} // namespace Zelt::UI::Components
