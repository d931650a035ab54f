#pragma once

#include "engine/serialization/ComponentRegistry.h"

namespace Engine {

// Registers the engine's own components that scene files may name: the camera and the world
// renderers, the canvas toolkit (rects, canvases, groups, images, texts, masks, controls,
// layout, the event system), the navigation's floors, obstacles and agents, the physics
// bodies and colliders, and the animation controllers. Each module keeps its own list
// (RegisterUiComponents and the like); this one, defined at the top of the engine
// (engine/EngineComponents.cpp), calls them all. The game's list calls it first, so a scene
// built from a file can hold both worlds. Further calls on the same registry do nothing.
void RegisterEngineComponents(ComponentRegistry& registry = ComponentRegistry::Shared());

} // namespace Engine
