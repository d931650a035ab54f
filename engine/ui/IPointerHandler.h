#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by components that react to pointers. The canvas finds the handler for a hit
// by walking up from the node of the topmost raycast target: the first enabled component on
// the way that implements this interface (and accepts pointers) gets the events.
//
// - Down: pressed over it. Up: the press that went down over it ended (wherever).
// - Click: down and up both over it, without a drag having been handed to another handler.
// - Enter/Exit: the pointer started or stopped being over it.
// - BeginDrag/Drag/EndDrag: once a press moved further than the canvas' drag threshold, the
//   first handler up from the pressed node that wants drags receives them.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

    // Whether it takes drags (sliders, scroll views); a button in a scroll list does not, so
    // dragging over it scrolls the list.
    virtual bool WantsDrag() const { return false; }
    // Whether it takes pointers now; a non-interactable control lets them through to what lies
    // below in the hierarchy and does not count as interactive.
    virtual bool AcceptsPointer() const { return true; }

protected:
    ~IPointerHandler() = default;
};

} // namespace Engine
