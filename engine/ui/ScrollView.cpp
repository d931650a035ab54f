#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Engine {

namespace {

// The shift along one axis that brings [min, max] within the limits of the viewport.
float Correction(float min, float max, float viewMin, float viewMax) {
    if (max - min >= viewMax - viewMin) {
        // Larger: must cover the viewport.
        if (min > viewMin) {
            return viewMin - min;
        }
        if (max < viewMax) {
            return viewMax - max;
        }
        return 0.0f;
    }
    // Smaller: must stay inside it.
    if (min < viewMin) {
        return viewMin - min;
    }
    if (max > viewMax) {
        return viewMax - max;
    }
    return 0.0f;
}

} // namespace

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return GetNode().GetComponent<RectTransform>();
}

void ScrollView::ScrollBy(Vector2 delta) {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 Vector2(_horizontal ? delta.x : 0.0f, _vertical ? delta.y : 0.0f));
    ClampContent();
}

void ScrollView::ClampContent() {
    RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return;
    }
    // Rects are not scaled, so moving the anchored position moves the rect by the same amount.
    const UiRect c = content->Rect();
    const UiRect v = viewport->Rect();
    const Vector2 shift(_horizontal ? Correction(c.XMin(), c.XMax(), v.XMin(), v.XMax()) : 0.0f,
                        _vertical ? Correction(c.YMin(), c.YMax(), v.YMin(), v.YMax()) : 0.0f);
    if (shift.x != 0.0f || shift.y != 0.0f) {
        content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    }
}

void ScrollView::OnDrag(const PointerEventData& data) { ScrollBy(data.Delta); }

void ScrollView::Describe(Fields<ScrollView>& f) {
    f.Field("_content", &ScrollView::_content);
    f.Field("_viewport", &ScrollView::_viewport);
    f.Field("_horizontal", &ScrollView::_horizontal);
    f.Field("_vertical", &ScrollView::_vertical);
}

} // namespace Engine
