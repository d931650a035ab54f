/*
 * Turns the node by interpolating from its rotation at the time of the request to the target, over
 * a time proportional to the angle between them. Rotate records both ends and enables the
 * component, Update advances the turn, and its last frame or Stop disables the component again.
 * The enabled flag is thus the only record of a turn in progress.
 */
#include "visitors/common/RotationMovement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"

namespace Game::Visitors::Common {

namespace {

// The angle in degrees between two rotations; 0 when they are (almost) the same.
float AngleBetween(Engine::Quaternion a, Engine::Quaternion b) {
    // A quaternion and its negative are the same rotation, so the absolute value picks the shorter
    // way; the cap keeps rounding from giving acos a value above 1 and so a NaN.
    const float dot = std::min(std::abs(Engine::Quaternion::Dot(a, b)), 1.0f);
    if (dot > 0.999999f) {
        return 0.0f;
    }
    constexpr float RadiansToDegrees = 57.29577951308232f;
    return 2.0f * std::acos(dot) * RadiansToDegrees;
}

} // namespace

void RotationMovement::Describe(Engine::Fields<RotationMovement>&) {}

void RotationMovement::Awake() {
    // Idle until the first turn.
    _startRotation = GetNode().Rotation();
    SetEnabled(false);
}

void RotationMovement::Rotate(Engine::Quaternion target, OwnedCallback callback) {
    // A turn still in progress is replaced, and its callback is dropped unrun.
    _callback = std::move(callback);
    _targetRotation = target;
    _startRotation = GetNode().Rotation();
    _rotationTime = 0.0f;
    // A 90 degree turn takes 90 / 180 * 0.5 = 0.25 s.
    _targetRotationTime = AngleBetween(_startRotation, _targetRotation) / 180.0f * MaxRotationTime;
    SetEnabled(true);
}

void RotationMovement::Stop() {
    _callback.Reset();
    SetEnabled(false);
}

void RotationMovement::Update() {
    _rotationTime += Engine::Time::DeltaTime();
    // A zero-length turn is done at its first frame.
    const float t = _targetRotationTime > 0.0f ? std::clamp(_rotationTime / _targetRotationTime, 0.0f, 1.0f) : 1.0f;
    GetNode().SetRotation(Engine::Quaternion::Slerp(_startRotation, _targetRotation, t));
    if (t < 1.0f) {
        return;
    }
    _startRotation = GetNode().Rotation();
    OwnedCallback callback = std::move(_callback);
    _callback.Reset();
    // Going idle comes before the callback, which may call Rotate; disabling afterwards would
    // cancel that new turn.
    SetEnabled(false);
    callback.Run();
}

} // namespace Game::Visitors::Common
