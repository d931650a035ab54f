/*
 * Moves the camera node towards the target plus an offset once per LateUpdate, handing the
 * spring's velocity from frame to frame.
 */
#include "control/camera/CameraFollow.h"

#include "control/camera/SmoothDamp.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"

namespace Game::CameraControl {

void CameraFollow::Describe(Engine::Fields<CameraFollow>& f) {
    f.Field("_camera", &CameraFollow::_camera)
        .Field("_target", &CameraFollow::_target)
        .Field("offset", &CameraFollow::_offset)
        .Field("_smoothSpeed", &CameraFollow::_smoothSpeed);
}

void CameraFollow::Set(Engine::Node* camera, Engine::Node* target, Engine::Vector3 offset, float smoothSpeed) {
    _camera = camera;
    _target = target;
    _offset = offset;
    _smoothSpeed = smoothSpeed;
}

void CameraFollow::LateUpdate() {
    Engine::Node* camera = _camera.Get();
    const Engine::Node* target = _target.Get();
    if (camera == nullptr || target == nullptr) {
        return;
    }
    // A _smoothSpeed of 10 with physics steps of 0.02 s gives 0.2 s; larger values follow more
    // slowly.
    const float smoothTime = _smoothSpeed * Engine::Time::FixedDeltaTime();
    // SmoothDamp updates _velocity through its reference; resetting it between frames would lose
    // the camera's momentum.
    camera->SetPosition(
        SmoothDamp(camera->Position(), target->Position() + _offset, _velocity, smoothTime, Engine::Time::DeltaTime()));
}

} // namespace Game::CameraControl
