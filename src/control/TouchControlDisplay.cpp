/*
 * Shows a TouchControl's drag on two canvas rectangles. The event that starts a drag puts the base
 * at the drag's start and centres the knob; from then on Update moves the knob by the drag's
 * offset. Both steps share _startPointerPosition, copied once per drag. OnEnable subscribes,
 * OnDisable and the destructor unsubscribe.
 */
#include "control/TouchControlDisplay.h"

#include "control/TouchControl.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::Control {

void TouchControlDisplay::Describe(Engine::Fields<TouchControlDisplay>& f) {
    f.Field("_touchControl", &TouchControlDisplay::_touchControl)
        .Field("_parentDot", &TouchControlDisplay::_parentDot)
        .Field("_dot", &TouchControlDisplay::_dot)
        .Field("_offsetRadius", &TouchControlDisplay::_offsetRadius);
}

void TouchControlDisplay::Set(TouchControl* touchControl, Engine::RectTransform* parentDot, Engine::RectTransform* dot,
                              float offsetRadius) {
    _touchControl = touchControl;
    _parentDot = parentDot;
    _dot = dot;
    _offsetRadius = offsetRadius;
}

TouchControlDisplay::~TouchControlDisplay() { Unsubscribe(); }

void TouchControlDisplay::OnEnable() {
    TouchControl* touch = _touchControl.Get();
    if (touch == nullptr) {
        return;
    }
    touch->TouchActiveChanged().Add<&TouchControlDisplay::TouchControlOnTouchActiveChanged>(this);
    _subscribed = touch;
    // Show what is true now: a drag may have begun while this display was away.
    TouchControlOnTouchActiveChanged(touch->IsTouchActive());
}

void TouchControlDisplay::OnDisable() { Unsubscribe(); }

// Asks _subscribed rather than _touchControl, which Set may have replaced since OnEnable. A second
// call finds it empty, so OnDisable and the destructor may both run.
void TouchControlDisplay::Unsubscribe() {
    if (TouchControl* touch = _subscribed.Get()) {
        touch->TouchActiveChanged().Remove<&TouchControlDisplay::TouchControlOnTouchActiveChanged>(this);
    }
    _subscribed.Reset();
}

void TouchControlDisplay::TouchControlOnTouchActiveChanged(bool active) {
    Engine::RectTransform* base = _parentDot.Get();
    if (base == nullptr) {
        return;
    }
    base->GetNode().SetActive(active);
    if (!active) {
        return;
    }
    if (const TouchControl* touch = _touchControl.Get()) {
        // StartPointer stores the position before it raises the event, so this is already the new
        // drag's start.
        _startPointerPosition = touch->StartPointerPosition();
    }
    MoveBaseTo(_startPointerPosition);
    if (Engine::RectTransform* knob = _dot.Get()) {
        knob->SetAnchoredPosition(Engine::Vector2::Zero());
    }
}

void TouchControlDisplay::Update() {
    const TouchControl* touch = _touchControl.Get();
    Engine::RectTransform* knob = _dot.Get();
    if (touch == nullptr || knob == nullptr || !touch->IsTouchActive()) {
        return;
    }
    // At a scale factor of 2, a drag of 100 pixels is 50 canvas units.
    Engine::Vector2 offset = (touch->CurrentPointerPosition() - _startPointerPosition) * PixelsToCanvasUnits();
    // With a radius of 50, an offset of (60, 80) has length 100 and becomes (30, 40).
    if (offset.Magnitude() > _offsetRadius) {
        offset = offset.Normalized() * _offsetRadius;
    }
    knob->SetAnchoredPosition(offset);
}

// The base must exist: the caller has checked it.
void TouchControlDisplay::MoveBaseTo(Engine::Vector2 screenPosition) {
    Engine::RectTransform* base = _parentDot.Get();
    const Engine::Canvas* canvas = base->GetNode().GetComponentInParent<Engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    const Engine::Vector2 target = canvas->ScreenToCanvas(screenPosition);
    const Engine::UiRect rect = base->Rect();
    const Engine::Vector2 pivot = base->Pivot();
    // The pivot is a fraction of the rectangle: x -50, width 100 and pivot 0.5 give 0.
    const Engine::Vector2 pivotPoint(rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height);
    // Adding only the difference keeps the anchors out of the sum.
    base->SetAnchoredPosition(base->AnchoredPosition() + (target - pivotPoint));
}

float TouchControlDisplay::PixelsToCanvasUnits() const {
    const Engine::RectTransform* base = _parentDot.Get();
    const Engine::Canvas* canvas = base != nullptr ? base->GetNode().GetComponentInParent<Engine::Canvas>() : nullptr;
    return canvas != nullptr ? 1.0f / canvas->ScaleFactor() : 1.0f;
}

} // namespace Zelt::Control
