#include "control/TouchControl.h"

#include "control/ZeltInput.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"

namespace Zelt::Control {

void TouchControl::Init(Engine::Camera* camera, Engine::EventSystem* eventSystem) {
    _camera = camera;
    _eventSystem = eventSystem;
}

void TouchControl::ChangeMagnitude() {
    if (ZeltInput::TouchCount() == 1) {
        const Engine::Touch touch = ZeltInput::GetTouch(0);
        if (IsTouchOverControl(touch.FingerId)) {
            return;
        }
        switch (touch.Phase) {
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            // A finger that went down on a control and slid onto the field has no drag to
            // follow; steering from a stale start point would move the character unseen.
            if (_isTouchActive) {
                UpdatePointer(touch.Position);
            }
            break;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            ResetMagnitude();
            break;
        case Engine::TouchPhase::Began:
            StartPointer(touch.Position);
            break;
        }
        return;
    }

    const Engine::Vector2 mouse = ZeltInput::MousePosition();
    if (ZeltInput::GetMouseButtonDown(0)) {
        if (!IsMouseOverControl()) {
            StartPointer(mouse);
        }
    } else if (ZeltInput::GetMouseButton(0) && _isTouchActive) {
        UpdatePointer(mouse);
    } else if (_isTouchActive) {
        ResetMagnitude();
    }
}

void TouchControl::ResetMagnitude() {
    _isActive = false;
    _magnitude = Engine::Vector3::Zero();
    SetIsTouchActive(false);
}

void TouchControl::StartPointer(Engine::Vector2 position) {
    _startPointerPosition = position;
    // The pointer is at the start too: the joystick's knob shows no stale offset before the
    // first update of the drag.
    _currentPointerPosition = position;
    SetIsTouchActive(true);
}

void TouchControl::UpdatePointer(Engine::Vector2 position) {
    _currentPointerPosition = position;
    _magnitude = CameraDirection(position - _startPointerPosition);
    _isActive = _magnitude.Magnitude() > ActiveThreshold;
}

void TouchControl::SetIsTouchActive(bool active) {
    if (_isTouchActive == active) {
        return;
    }
    _isTouchActive = active;
    _touchActiveChanged.Raise(active);
}

bool TouchControl::IsMouseOverControl() const {
    const Engine::EventSystem* eventSystem = _eventSystem.Get();
    return eventSystem != nullptr && eventSystem->IsPointerOverGameObject();
}

bool TouchControl::IsTouchOverControl(int fingerId) const {
    const Engine::EventSystem* eventSystem = _eventSystem.Get();
    return eventSystem != nullptr && eventSystem->IsPointerOverGameObject(fingerId);
}

Engine::Vector3 TouchControl::CameraDirection(Engine::Vector2 delta) const {
    Engine::Vector3 right = Engine::Vector3::Right();
    Engine::Vector3 forward = Engine::Vector3::Forward();
    if (const Engine::Camera* camera = _camera.Get()) {
        right = camera->GetNode().Right();
        forward = camera->GetNode().Forward();
    }
    // The camera looks down at the floor: only the part of its view along the floor steers.
    const Engine::Vector3 up = Engine::Vector3::Up();
    const Engine::Vector3 flatForward = forward - up * Engine::Vector3::Dot(forward, up);
    // Direction only: any drag, however short, is full speed (a negligible one is none).
    return (right * delta.x + flatForward * delta.y).Normalized();
}

} // namespace Zelt::Control
