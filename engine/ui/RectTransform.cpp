/*
 * Places a UI rectangle by recursion up the node tree: Rect asks ParentRect, which calls Rect on
 * the parent's component, until a canvas or a node with no RectTransform parent ends the climb.
 * Offsets and sizes are not stored; the setters turn them back into the anchored position and the
 * size delta, from which the next Rect is worked out.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform* RectTransform::ParentRectTransform() const {
    Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ParentRect() const {
    if (const RectTransform* parent = ParentRectTransform()) {
        return parent->Rect();
    }
    return {};
}

UiRect RectTransform::Rect() const {
    // The canvas' own rect is the screen; its anchors and sizes are not used.
    if (ParentRectTransform() == nullptr) {
        if (const Canvas* canvas = GetNode().GetComponent<Canvas>()) {
            return canvas->Rect();
        }
    }
    const UiRect parent = ParentRect();
    const Vector2 min = OffsetMin();
    const Vector2 max = OffsetMax();
    // Across a parent with x 0 and width 400, anchors 0.25 and 0.75 with offsets 10 and -10 give
    // edges 110 and 290, so a width of 180.
    const float x0 = parent.x + _anchorMin.x * parent.width + min.x;
    const float y0 = parent.y + _anchorMin.y * parent.height + min.y;
    const float x1 = parent.x + _anchorMax.x * parent.width + max.x;
    const float y1 = parent.y + _anchorMax.y * parent.height + max.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // With size 100, pivot 0.5 and position 0 the offsets are -50 and 50. Setting the minimum to
    // -30 is a change of 20: size 80, position 10, and the maximum is still 10 + 40 = 50. The
    // change must be taken before either field is written, as OffsetMin reads both.
    const Vector2 change = offset - OffsetMin();
    _sizeDelta -= change;
    _anchoredPosition += Scale(change, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += Scale(change, _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const UiRect parent = ParentRect();
    if (axis == RectAxis::Horizontal) {
        // The anchor span already supplies part of the size: anchors 0.25 to 0.75 in a parent 400
        // wide span 200, so a size of 250 stores 50.
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
}

void RectTransform::Describe(Fields<RectTransform>& f) {
    f.Field("_anchorMin", &RectTransform::_anchorMin);
    f.Field("_anchorMax", &RectTransform::_anchorMax);
    f.Field("_pivot", &RectTransform::_pivot);
    f.Field("_anchoredPosition", &RectTransform::_anchoredPosition);
    f.Field("_sizeDelta", &RectTransform::_sizeDelta);
}

} // namespace Engine
