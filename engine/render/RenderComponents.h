#pragma once

#include "engine/serialization/Forward.h"

namespace Engine {

// Registers the rendering components that scene files may name (Camera, ShapeRenderer,
// SpriteRenderer). Calling it again does nothing.
void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace Engine
