#pragma once

#include "engine/math/UiRect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Engine {

enum class RectAxis { Horizontal, Vertical };

// The rectangle of a UI node, placed inside the rectangle of its parent node's RectTransform
// (the node holding the Canvas takes the canvas' rectangle instead).
//
// - Anchors (AnchorMin, AnchorMax) are fractions 0..1 of the parent rect. Equal anchors pin a
//   point; different anchors stretch the rect with the parent along that axis.
// - SizeDelta is the size beyond the span between the anchors (the whole size when they meet).
// - Pivot (0..1 of the rect itself) is the point of the rect that AnchoredPosition places,
//   measured from the reference point between the anchors picked by the pivot.
// - OffsetMin / OffsetMax are the same placement seen as insets: the distance of the bottom-left
//   and top-right corners from the bottom-left and top-right anchors (OffsetMax is negative for
//   a rect that stops short of a stretched parent's top-right).
//
// Rect() is in canvas units, canvas space (origin at the canvas' bottom-left, y up), and is
// computed on every read from the chain of parents, so it is never stale. The node's own
// position, rotation and scale are not part of it: UI placement goes through this component.
// A RectTransform without a RectTransform parent (and without a Canvas on its node) is placed
// in an empty rectangle at the origin.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& f);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { _sizeDelta = size; }

    Vector2 OffsetMin() const { return _anchoredPosition - Scale(_sizeDelta, _pivot); }
    Vector2 OffsetMax() const { return _anchoredPosition + Scale(_sizeDelta, Vector2::One() - _pivot); }
    // Move one corner, keeping the other where it is.
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The computed rectangle in canvas space (see the class comment).
    UiRect Rect() const;
    float Width() const { return Rect().width; }
    float Height() const { return Rect().height; }
    // The rectangle this one is placed in.
    UiRect ParentRect() const;

    // Sets the size along one axis, keeping the anchors and the pivot where they are.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The RectTransform of the parent node, or nullptr.
    RectTransform* ParentRectTransform() const;

private:
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
};

} // namespace Engine
