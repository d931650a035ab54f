#pragma once

#include <span>
#include <vector>

#include "engine/math/UiRect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/ui/IPointerHandler.h"

namespace Engine {

class DrawList;
class Graphic;
class Node;

// The root of a UI hierarchy: the node it sits on (with a RectTransform) and everything below.
//
// Scaling: the canvas scales with the screen size. Canvas units relate to a reference
// resolution; the scale factor (screen pixels per canvas unit) blends the width ratio
// (screen width / reference width) and the height ratio in log space by MatchWidthOrHeight:
// 0 matches the width, 1 the height, 0.5 takes their geometric mean. The canvas' own rect is
// the whole screen in canvas units: (0, 0, screen width / factor, screen height / factor).
//
// Pointers: the input layer reports positions in screen pixels, origin at the bottom-left
// corner of the screen, y up; the canvas divides them by the scale factor.
//
// Layout: Layout() applies every layout group of the hierarchy, parents before children. It
// runs at the start of every pointer call, of IsPointerOverInteractive and of BuildDrawList, so
// hit tests and drawing always see laid-out rects; call it directly to read laid-out rects.
//
// Hit tests: the topmost raycast target under a point wins. Later siblings are on top of
// earlier ones, and children on top of their parent. Inactive nodes, disabled graphics and
// graphics without RaycastTarget are skipped; a RectMask hides its descendants outside its
// clip rect; a CanvasGroup that does not block raycasts hides its whole subtree.
//
// A pointer handler must not destroy the canvas immediately from inside one of its events
// (Destroy, which waits for the end of the frame, is fine).
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& f);

    // How far, in screen pixels, a press must move before it counts as a drag.
    static constexpr float DefaultDragThreshold = 10.0f;

    // Every enabled canvas on an active node, in the order they were enabled.
    static std::span<Canvas* const> Enabled();

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _match; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);
    Vector2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(float width, float height) { _screenSize = {width, height}; }
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Screen pixels per canvas unit; 1 while the screen or the reference has no size.
    float ScaleFactor() const;
    // The screen in canvas units.
    UiRect Rect() const;
    Vector2 ScreenToCanvas(Vector2 screenPosition) const;

    void Layout();
    // The topmost raycast target at a point in canvas units, or nullptr. Does not lay out.
    Graphic* Raycast(Vector2 canvasPosition) const;

    void PointerDown(Vector2 screenPosition, int pointerId = 0);
    void PointerMove(Vector2 screenPosition, int pointerId = 0);
    void PointerUp(Vector2 screenPosition, int pointerId = 0);
    // True when the topmost raycast target under the point belongs to a control that takes
    // pointers (a Button, Slider, ScrollView or any other pointer handler accepting them, on
    // the target's node or above it): taps there are the interface's, not the game field's.
    bool IsPointerOverInteractive(Vector2 screenPosition);

    // Lays out, then appends the hierarchy's drawing to the list (see DrawList.h): each active
    // node's enabled graphic, then its children in sibling order, the children of a RectMask
    // between PushClip and PopClip. Graphics whose final alpha is 0 are left out.
    void BuildDrawList(DrawList& list);

    // The component that took the press of that pointer (a Button, a Slider, another pointer
    // handler), while the pointer is down; nullptr otherwise.
    Component* PressedHandler(int pointerId = 0) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct HandlerRef {
        WeakRef<Component> Owner;
        IPointerHandler* Handler = nullptr;
        IPointerHandler* Get() const { return Owner ? Handler : nullptr; }
    };

    struct PointerState {
        int Id = 0;
        bool Pressed = false;
        bool Dragging = false;
        bool ClickEligible = false;
        Vector2 PressScreenPosition;
        Vector2 PressPosition;
        Vector2 LastPosition;
        HandlerRef Press;
        HandlerRef Drag;
        HandlerRef Hover;
    };

    PointerState& State(int pointerId);
    // The first enabled handler accepting pointers (and, with forDrag, wanting drags) on the
    // node or its ancestors up to the canvas' node.
    HandlerRef FindHandler(const Graphic* hit, bool forDrag) const;
    void UpdateHover(PointerState& state, const HandlerRef& now, const PointerEventData& data);
    PointerEventData MakeData(PointerState& state, Vector2 canvasPosition) const;

    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
    Vector2 _screenSize{1080.0f, 1920.0f};
    float _dragThreshold = DefaultDragThreshold;
    std::vector<PointerState> _pointers;
};

} // namespace Engine
