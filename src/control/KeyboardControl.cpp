/*
 * Turns two axis readings into a direction and an active flag, both kept until the next
 * ChangeMagnitude or ResetMagnitude.
 */
#include "control/KeyboardControl.h"

#include "engine/input/Input.h"

namespace Zelt::Control {

void KeyboardControl::ChangeMagnitude() { ChangeMagnitude(ReadAxis("Horizontal"), ReadAxis("Vertical")); }

void KeyboardControl::ChangeMagnitude(float horizontal, float vertical) {
    Engine::Vector3 vector(horizontal, 0.0f, vertical);
    // Two full axes give (1, 0, 1) with squared length 2, shortened to about (0.71, 0, 0.71);
    // (0.5, 0, 0) stays.
    if (vector.SqrMagnitude() > 1.0f) {
        vector = vector.Normalized();
    }
    _magnitude = vector;
    _isActive = vector.Magnitude() > ActiveThreshold;
}

void KeyboardControl::ResetMagnitude() {
    _isActive = false;
    _magnitude = Engine::Vector3::Zero();
}

float KeyboardControl::ReadAxis(std::string_view axisName) const { return Engine::Input::GetAxisRaw(axisName); }

} // namespace Zelt::Control
