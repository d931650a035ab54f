#include "control/camera/SmoothDamp.h"

#include <algorithm>

namespace Game::CameraControl {

Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity, float smoothTime,
                           float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close rational fit of exp(-x), stable for any step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Engine::Vector3 change = current - target;
    const Engine::Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Engine::Vector3 output = target + (change + temp) * decay;
    // The fit lets long steps swing past the goal: stop on it instead.
    if (Engine::Vector3::Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Engine::Vector3::Zero();
    }
    return output;
}

} // namespace Game::CameraControl
