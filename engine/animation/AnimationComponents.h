#pragma once

#include "engine/serialization/Forward.h"

namespace Engine {

// Registers the animation controllers that scene files may name (Animator). Calling it again
// does nothing.
void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace Engine
