#pragma once

#include "control/InputControl.h"
#include "engine/EngineForward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Control {

class ControlUpdater;
class KeyboardControl;
class TouchControl;

// The player's movement input: the keyboard when a key is pressed, otherwise the floating
// joystick. It samples once per frame, when the control updater ticks, and stands still on
// the updater's locked frames and while it is disabled.
class MovementInputControl : public InputControl {
public:
    bool IsActive() const override { return _isActive; }
    Engine::Vector3 Magnitude() const override { return _magnitude; }

    // Designer data, set before the node comes alive.
    void Set(ControlUpdater* controlUpdater, Engine::Camera* camera, Engine::EventSystem* eventSystem,
             KeyboardControl* keyboardControl, TouchControl* touchControl);

    // Designer-set fields: _controlUpdater, _camera, _eventSystem, _keyboardControl, _touchControl.
    static void Describe(Engine::Fields<MovementInputControl>& f);

    MovementInputControl() = default;
    ~MovementInputControl() override;
    MovementInputControl(const MovementInputControl&) = delete;
    MovementInputControl& operator=(const MovementInputControl&) = delete;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetIsActive(bool active) override { _isActive = active; }
    void SetMagnitude(Engine::Vector3 magnitude) override { _magnitude = magnitude; }

private:
    void ControlUpdaterOnUpdated();
    void ControlUpdaterOnLockUpdated();
    void Unsubscribe();

    Engine::WeakRef<ControlUpdater> _controlUpdater;
    Engine::WeakRef<Engine::Camera> _camera;
    Engine::WeakRef<Engine::EventSystem> _eventSystem;
    Engine::WeakRef<KeyboardControl> _keyboardControl;
    Engine::WeakRef<TouchControl> _touchControl;
    // The updater this control listens to, while it does.
    Engine::WeakRef<ControlUpdater> _subscribed;
    bool _isActive = false;
    Engine::Vector3 _magnitude;
};

} // namespace Zelt::Control
