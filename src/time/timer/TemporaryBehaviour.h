#pragma once

#include "engine/scene/Component.h"
#include "time/timer/ITemporary.h"

namespace Zelt::Time::Timer {

// The scene-component form of ITemporary, so that displays and accelerations can be pointed
// at it in the scene.
class TemporaryBehaviour : public Engine::Component, public ITemporary {};

} // namespace Zelt::Time::Timer
