/*
 * Holds what the concrete layout groups share: choosing which children take part, measuring them,
 * finding the padded area and writing positions into their RectTransforms. A group's ApplyLayout
 * gets the area from InnerArea, stops if there is none, and then calls PlaceChild for each child,
 * once per axis. Nothing is cached, so each call works from the current state of the nodes.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Engine {

float LayoutGroup::PreferredSize(const RectTransform& child, RectAxis axis) {
    const bool horizontal = axis == RectAxis::Horizontal;
    const Node& node = child.GetNode();
    const LayoutElement* element = node.GetComponent<LayoutElement>();
    if (element != nullptr && !element->IsEnabled()) {
        element = nullptr;
    }
    float preferred = 0.0f;
    const float set = element == nullptr ? LayoutElement::Unset
                                         : (horizontal ? element->PreferredWidth() : element->PreferredHeight());
    // A preferred size of 0 counts as set and keeps the Text from being asked.
    if (set >= 0.0f) {
        preferred = set;
    } else if (const Text* text = node.GetComponent<Text>(); text != nullptr && text->IsEnabled()) {
        preferred = horizontal ? text->PreferredWidth() : text->PreferredHeight();
    }
    if (element != nullptr) {
        // An unset minimum is -1 and cannot lower the result, which is 0 or more by default. With
        // a minimum of 40 and a Text 30 wide, the child gets 40.
        preferred = std::max(preferred, horizontal ? element->MinWidth() : element->MinHeight());
    }
    return preferred;
}

void LayoutGroup::PlaceChild(RectTransform& child, RectAxis axis, float position, float size) {
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    Vector2 anchored = child.AnchoredPosition();
    Vector2 sizeDelta = child.SizeDelta();
    const Vector2 pivot = child.Pivot();
    if (axis == RectAxis::Horizontal) {
        // With both anchors on the same edge, sizeDelta is the size itself and does not follow the
        // parent's. The other axis keeps its values, so the two axes can be placed in either
        // order.
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        // The y axis points up while position counts down from the top, hence the signs. Position
        // 10, size 20 and pivot 0.25 give -10 - 15 = -25.
        anchored.y = -position - size * (1.0f - pivot.y);
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

bool LayoutGroup::InnerArea(float& width, float& height) const {
    const RectTransform* rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const UiRect r = rect->Rect();
    // Padding larger than the rect makes these negative; they are not clamped here.
    width = r.width - _padding.Horizontal();
    height = r.height - _padding.Vertical();
    return true;
}

RectTransform* LayoutGroup::LaidOutRect(const Node& child) {
    RectTransform* rect = child.ActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        return nullptr;
    }
    const LayoutElement* element = child.GetComponent<LayoutElement>();
    return (element == nullptr || !element->IsEnabled() || !element->IgnoreLayout()) ? rect : nullptr;
}

std::size_t LayoutGroup::LayoutChildCount() const {
    std::size_t count = 0;
    // Counting through the same walk that places the children keeps the count in step with the
    // indices handed out.
    ForEachLayoutChild([&](RectTransform&, std::size_t) { ++count; });
    return count;
}

void LayoutGroup::Describe(Fields<LayoutGroup>& f) {
    // _padding: Described once record fields exist.
    f.Field("_childAlignment", &LayoutGroup::_childAlignment);
}

} // namespace Engine
