/*
 * Lays children out along one axis with a single routine for rows and columns. ApplyLayout first
 * maps width and height settings onto a main and a cross axis, so the rest is free of direction.
 * One walk over the children adds up their sizes, the free space is worked out from that total,
 * and a second walk places them. The two walks must measure sizes the same way, or the line would
 * not fill or align as computed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/serialization/Fields.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    float innerWidth = 0.0f;
    float innerHeight = 0.0f;
    if (!InnerArea(innerWidth, innerHeight)) {
        return;
    }
    const std::size_t count = LayoutChildCount();
    if (count == 0) {
        return;
    }
    const bool horizontal = _axis == RectAxis::Horizontal;
    const RectAxis cross = horizontal ? RectAxis::Vertical : RectAxis::Horizontal;
    const bool controlMain = horizontal ? _childControlWidth : _childControlHeight;
    const bool controlCross = horizontal ? _childControlHeight : _childControlWidth;
    const bool expandMain = horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    const bool expandCross = horizontal ? _childForceExpandHeight : _childForceExpandWidth;
    const float innerMain = horizontal ? innerWidth : innerHeight;
    const float innerCross = horizontal ? innerHeight : innerWidth;
    // Positions run from the left edge and from the top edge, so the share of free space
    // before the content is the alignment fraction on both axes.
    const float mainFraction = horizontal ? HorizontalFraction(ChildAlignment()) : VerticalFraction(ChildAlignment());
    const float crossFraction = horizontal ? VerticalFraction(ChildAlignment()) : HorizontalFraction(ChildAlignment());
    const float mainStart = horizontal ? Padding().Left : Padding().Top;
    const float crossStart = horizontal ? Padding().Top : Padding().Left;

    auto sizeAlong = [](const RectTransform& child, RectAxis axis, bool control) {
        if (control) {
            return LayoutGroup::PreferredSize(child, axis);
        }
        const UiRect r = child.Rect();
        return axis == RectAxis::Horizontal ? r.width : r.height;
    };

    // The early return for no children matters here, as count - 1 is unsigned and would wrap.
    float total = _spacing * static_cast<float>(count - 1);
    ForEachLayoutChild([&](RectTransform& child, std::size_t) { total += sizeAlong(child, _axis, controlMain); });
    const float free = innerMain - total;
    // Inner size 300, children of 100 and 50 and spacing 10 leave 140 free, so each share is 70.
    // When the children overflow, free is negative and nothing is shared out.
    const float share = expandMain && free > 0.0f ? free / static_cast<float>(count) : 0.0f;
    float position = mainStart + (expandMain && free > 0.0f ? 0.0f : free * mainFraction);

    ForEachLayoutChild([&](RectTransform& child, std::size_t) {
        const float size = sizeAlong(child, _axis, controlMain);
        // Force expand across the line has an effect only together with control of that size; an
        // uncontrolled child gets its current size written back.
        const float crossSize = controlCross && expandCross ? innerCross : sizeAlong(child, cross, controlCross);
        if (controlMain) {
            PlaceChild(child, _axis, position, size + share);
        } else {
            // With a share of 70 and fraction 0.5, the child sits 35 into its slot.
            PlaceChild(child, _axis, position + share * mainFraction, size);
        }
        PlaceChild(child, cross, crossStart + (innerCross - crossSize) * crossFraction, crossSize);
        position += size + share + _spacing;
    });
}

void HorizontalOrVerticalLayoutGroup::Describe(Fields<HorizontalOrVerticalLayoutGroup>& f) {
    f.Include<LayoutGroup>();
    f.Field("_spacing", &HorizontalOrVerticalLayoutGroup::_spacing);
    f.Field("_childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth);
    f.Field("_childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
    f.Field("_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth);
    f.Field("_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight);
}

} // namespace Engine
