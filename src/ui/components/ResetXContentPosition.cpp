/*
 * Starts a routine on each enable that waits a frame and then sets the content's anchored X from
 * the content and viewport widths.
 */
#include "ui/components/ResetXContentPosition.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Zelt::UI::Components {

void ResetXContentPosition::Describe(Engine::Fields<ResetXContentPosition>& f) {
    f.Field("_scrollRect", &ResetXContentPosition::_scrollRect);
    f.Field("_content", &ResetXContentPosition::_content);
}

void ResetXContentPosition::OnEnable() { StartRoutine(ResetNextFrame()); }

Engine::Routine ResetXContentPosition::ResetNextFrame() {
    // The widths are read after this wait; read in OnEnable, they could predate the layout.
    co_await Engine::WaitFrame{};
    ResetPosition();
}

void ResetXContentPosition::ResetPosition() {
    Engine::ScrollView* scroll = _scrollRect.Get();
    Engine::RectTransform* content = _content.Get();
    const Engine::RectTransform* view = scroll != nullptr ? scroll->Viewport() : nullptr;
    if (content == nullptr || view == nullptr) {
        return;
    }
    const float viewWidth = view->Width();
    const float contentWidth = content->Width();
    // Content 1000 wide in a view of 600 goes to X = 200. Equal widths give 0.
    const float x = viewWidth > contentWidth ? 0.0f : (contentWidth - viewWidth) * 0.5f;
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

} // namespace Zelt::UI::Components
