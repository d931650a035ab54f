#pragma once

#include "engine/EngineForward.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Control {

class TouchControl;

// Shows the floating joystick while a drag is in progress: the base appears where the drag
// began and the knob leans towards the pointer, never farther than _offsetRadius from the
// base's centre. Both are rectangles of a canvas; the knob is a child of the base, anchored
// at its centre. The display itself must sit outside the base (on the canvas, say): hiding the
// base would switch off whatever is on it.
class TouchControlDisplay : public Engine::Component {
public:
    // Designer data, set before the node comes alive. The touch control must outlive this
    // display or be destroyed with it.
    void Set(TouchControl* touchControl, Engine::RectTransform* parentDot, Engine::RectTransform* dot,
             float offsetRadius);

    // Designer-set fields: _touchControl, _parentDot, _dot, _offsetRadius.
    static void Describe(Engine::Fields<TouchControlDisplay>& f);

    TouchControlDisplay() = default;
    ~TouchControlDisplay() override;
    TouchControlDisplay(const TouchControlDisplay&) = delete;
    TouchControlDisplay& operator=(const TouchControlDisplay&) = delete;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TouchControlOnTouchActiveChanged(bool active);
    void Unsubscribe();
    // Puts the base's pivot on the pointer, in the base's canvas.
    void MoveBaseTo(Engine::Vector2 screenPosition);
    // Canvas units per screen pixel of the base's canvas.
    float PixelsToCanvasUnits() const;

    Engine::WeakRef<TouchControl> _touchControl;
    Engine::WeakRef<Engine::RectTransform> _parentDot;
    Engine::WeakRef<Engine::RectTransform> _dot;
    // How far the knob may lean from the base's centre, in the base's units.
    float _offsetRadius = 0.0f;
    Engine::Vector2 _startPointerPosition;
    Engine::WeakRef<TouchControl> _subscribed;
};

} // namespace Zelt::Control
