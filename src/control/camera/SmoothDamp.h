#pragma once

#include "engine/math/Vector3.h"

namespace Game::CameraControl {

// Moves `current` towards `target` as a critically damped spring whose state is `velocity`,
// reaching it in about `smoothTime` seconds without speed limit, for a step of `deltaTime`
// seconds. It never passes the target: a step that would lands on it and stops. A smoothTime
// below 0.0001 s counts as 0.0001 s; a zero step changes nothing.
Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity, float smoothTime,
                           float deltaTime);

} // namespace Game::CameraControl
