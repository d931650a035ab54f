#pragma once

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Zelt::Control {

// A floating joystick: a drag that starts anywhere on the field (not on an interface control)
// steers in the drag's direction as the camera sees it, always at full speed. One finger is
// read as a touch; no finger, or two and more, fall back to the mouse's left button.
class TouchControl : public Engine::Component {
public:
    // Below this length the drag counts as standing still.
    static constexpr float ActiveThreshold = 0.1f;

    // Raised with true when a drag begins and with false when it ends.
    Engine::EventSource<bool>& TouchActiveChanged() { return _touchActiveChanged; }
    bool IsTouchActive() const { return _isTouchActive; }
    bool IsActive() const { return _isActive; }
    Engine::Vector3 Magnitude() const { return _magnitude; }
    // Screen pixels, origin at the bottom-left.
    Engine::Vector2 StartPointerPosition() const { return _startPointerPosition; }
    Engine::Vector2 CurrentPointerPosition() const { return _currentPointerPosition; }

    // The camera whose view turns drags into world directions (without one, screen right is
    // world x and screen up world z) and the event system that tells taps on controls apart.
    void Init(Engine::Camera* camera, Engine::EventSystem* eventSystem);

    // Reads this frame's touch or mouse.
    void ChangeMagnitude();
    // Stands still and ends a drag in progress.
    void ResetMagnitude();
    // Starts a drag at `position`; the direction follows from the next update on.
    void StartPointer(Engine::Vector2 position);
    // The drag is at `position` now.
    void UpdatePointer(Engine::Vector2 position);

private:
    void SetIsTouchActive(bool active);
    bool IsMouseOverControl() const;
    bool IsTouchOverControl(int fingerId) const;
    Engine::Vector3 CameraDirection(Engine::Vector2 delta) const;

    Engine::Event<bool> _touchActiveChanged;
    bool _isTouchActive = false;
    bool _isActive = false;
    Engine::Vector3 _magnitude;
    Engine::Vector2 _startPointerPosition;
    Engine::Vector2 _currentPointerPosition;
    Engine::WeakRef<Engine::Camera> _camera;
    Engine::WeakRef<Engine::EventSystem> _eventSystem;
};

} // namespace Zelt::Control
