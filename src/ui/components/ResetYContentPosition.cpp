/*
 * Returns a scroll view's content to anchored Y 0 on disable, ready for the next time it is shown.
 */
#include "ui/components/ResetYContentPosition.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Zelt::UI::Components {

void ResetYContentPosition::Describe(Engine::Fields<ResetYContentPosition>& f) {
    f.Field("_scrollRect", &ResetYContentPosition::_scrollRect);
    f.Field("_content", &ResetYContentPosition::_content);
}

void ResetYContentPosition::ResetPosition() {
    // The content is held weakly, so one already destroyed is skipped; its X is kept.
    if (Engine::RectTransform* content = _content.Get()) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
    }
}

void ResetYContentPosition::OnDisable() { ResetPosition(); }

} // namespace Zelt::UI::Components
