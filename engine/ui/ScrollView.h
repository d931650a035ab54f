#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Moves a content rect inside a viewport rect by dragging, along the enabled axes.
//
// The content is kept clamped: along an axis where it is larger than the viewport it always
// covers the viewport (no gap shows at either end); where it is smaller it stays inside the
// viewport. Movement stops at the limit: there is no inertia and no elastic overshoot.
// The viewport defaults to the scroll view's own rect. Content and viewport are referenced
// weakly: a destroyed one simply stops the scrolling.
class ScrollView : public Component, public IPointerHandler {
public:
    static void Describe(Fields<ScrollView>& f);

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport set, else the RectTransform of the scroll view's node.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }

    // Moves the content by a distance in canvas units (disabled axes ignored), then clamps.
    void ScrollBy(Vector2 delta);
    // Puts the content back within its limits.
    void ClampContent();

    bool WantsDrag() const override { return true; }
    void OnDrag(const PointerEventData& data) override;

private:
    WeakRef<RectTransform> _content;
    WeakRef<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
};

} // namespace Engine
