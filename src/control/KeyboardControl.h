#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Zelt::Control {

// Movement from the keyboard's "Horizontal" and "Vertical" axes, on the ground plane: the
// horizontal axis along world x, the vertical one along world z.
class KeyboardControl : public Engine::Component {
public:
    // Below this length the keys count as not pressed.
    static constexpr float ActiveThreshold = 0.1f;

    bool IsActive() const { return _isActive; }
    Engine::Vector3 Magnitude() const { return _magnitude; }

    // Reads the axes of this frame.
    void ChangeMagnitude();
    // (h, 0, v), shortened to length 1 when longer, so diagonals are not faster; active when
    // longer than ActiveThreshold.
    void ChangeMagnitude(float horizontal, float vertical);
    void ResetMagnitude();

protected:
    // The raw value of an input axis; a subclass may read another device.
    virtual float ReadAxis(std::string_view axisName) const;

private:
    bool _isActive = false;
    Engine::Vector3 _magnitude;
};

} // namespace Zelt::Control
