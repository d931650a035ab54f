#pragma once

#include "engine/serialization/ComponentRegistry.h"

namespace Zelt {

// Registers every game component that scene and template files may name. Called once at
// start-up, before the first scene file loads; further calls on the same registry do nothing,
// so each test fixture may call it too.
//
// Each folder of the game keeps its own list (<Folder>Components.cpp beside its classes): a new
// component type that designers place in scenes gets one line there (and a static Describe when
// it has designer-set fields), and a new folder's list gets one line here. The lists are what
// keep the types in the statically linked game, see ComponentRegistry.h.
void RegisterGameComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Shared());

} // namespace Zelt
