#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Zelt::Control {

// What the player's movement reads in every physics step: whether to move, and the direction
// in world axes (length at most 1).
class InputControl : public Engine::Component {
public:
    virtual bool IsActive() const = 0;
    virtual Engine::Vector3 Magnitude() const = 0;

protected:
    virtual void SetIsActive(bool active) = 0;
    virtual void SetMagnitude(Engine::Vector3 magnitude) = 0;
};

} // namespace Zelt::Control
