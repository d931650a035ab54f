#pragma once

#include "engine/serialization/Forward.h"

namespace Engine {

// Registers the canvas toolkit's components that scene files may name: rects, canvases, groups,
// images, texts, masks, controls, layout and the event system. Calling it again does nothing.
void RegisterUiComponents(ComponentRegistry& registry);

} // namespace Engine
