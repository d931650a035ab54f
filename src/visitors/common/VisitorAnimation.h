#pragma once

#include "engine/scene/Component.h"

namespace Game::Visitors::Common {

// The look of a walking visitor: the movement calls Move when a leg starts and Stop when it
// ends; the animations setting switches whole controllers on and off through SetActive.
class VisitorAnimation : public Engine::Component {
public:
    virtual void SetActive(bool isActive) = 0;
    virtual void Move() = 0;
    virtual void Stop() = 0;
};

} // namespace Game::Visitors::Common
