/*
 * Chooses one movement direction per updater tick from keyboard and joystick and keeps it for the
 * movement code to read. Awake hands the camera and event system to the joystick; OnEnable then
 * subscribes to the updater, whose two events lead either to sampling or to a full stop. The
 * references are weak and checked for null at each use, so a missing device or updater is skipped.
 */
#include "control/MovementInputControl.h"

#include "control/ControlUpdater.h"
#include "control/KeyboardControl.h"
#include "control/TouchControl.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/EventSystem.h"

namespace Zelt::Control {

void MovementInputControl::Describe(Engine::Fields<MovementInputControl>& f) {
    f.Field("_controlUpdater", &MovementInputControl::_controlUpdater)
        .Field("_camera", &MovementInputControl::_camera)
        .Field("_eventSystem", &MovementInputControl::_eventSystem)
        .Field("_keyboardControl", &MovementInputControl::_keyboardControl)
        .Field("_touchControl", &MovementInputControl::_touchControl);
}

void MovementInputControl::Set(ControlUpdater* controlUpdater, Engine::Camera* camera, Engine::EventSystem* eventSystem,
                               KeyboardControl* keyboardControl, TouchControl* touchControl) {
    _controlUpdater = controlUpdater;
    _camera = camera;
    _eventSystem = eventSystem;
    _keyboardControl = keyboardControl;
    _touchControl = touchControl;
}

MovementInputControl::~MovementInputControl() { Unsubscribe(); }

void MovementInputControl::Awake() {
    if (TouchControl* touch = _touchControl.Get()) {
        touch->Init(_camera.Get(), _eventSystem.Get());
    }
}

void MovementInputControl::OnEnable() {
    if (ControlUpdater* updater = _controlUpdater.Get()) {
        updater->Updated().Add<&MovementInputControl::ControlUpdaterOnUpdated>(this);
        updater->LockUpdated().Add<&MovementInputControl::ControlUpdaterOnLockUpdated>(this);
        // Remembers the updater actually subscribed to, because Set may point _controlUpdater
        // elsewhere before Unsubscribe runs.
        _subscribed = updater;
    }
}

void MovementInputControl::OnDisable() {
    Unsubscribe();
    // Nothing samples a disabled control: it must not leave the character walking.
    ControlUpdaterOnLockUpdated();
}

// Can run twice, from OnDisable and then from the destructor: after the Reset the second call
// finds no updater and removes nothing.
void MovementInputControl::Unsubscribe() {
    if (ControlUpdater* updater = _subscribed.Get()) {
        updater->Updated().Remove<&MovementInputControl::ControlUpdaterOnUpdated>(this);
        updater->LockUpdated().Remove<&MovementInputControl::ControlUpdaterOnLockUpdated>(this);
    }
    _subscribed.Reset();
}

void MovementInputControl::ControlUpdaterOnUpdated() {
    KeyboardControl* keyboard = _keyboardControl.Get();
    TouchControl* touch = _touchControl.Get();
    if (keyboard != nullptr) {
        keyboard->ChangeMagnitude();
        // An active keyboard wins outright: the joystick is reset and not sampled on this tick, so
        // the two directions are never added together.
        if (keyboard->IsActive()) {
            SetIsActive(true);
            SetMagnitude(keyboard->Magnitude());
            if (touch != nullptr) {
                touch->ResetMagnitude();
            }
            return;
        }
    }
    if (touch != nullptr) {
        touch->ChangeMagnitude();
        SetIsActive(touch->IsActive());
        // Taken over even when the joystick is inactive, so a direction left by the keyboard on an
        // earlier tick does not linger.
        SetMagnitude(touch->Magnitude());
    } else {
        SetIsActive(false);
        SetMagnitude(Engine::Vector3::Zero());
    }
}

void MovementInputControl::ControlUpdaterOnLockUpdated() {
    if (KeyboardControl* keyboard = _keyboardControl.Get()) {
        keyboard->ResetMagnitude();
    }
    if (TouchControl* touch = _touchControl.Get()) {
        touch->ResetMagnitude();
    }
    SetIsActive(false);
    SetMagnitude(Engine::Vector3::Zero());
}

} // namespace Zelt::Control
