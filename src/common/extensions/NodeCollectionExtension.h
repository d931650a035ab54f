#pragma once

#include <vector>

#include "engine/EngineForward.h"

// Destroying every scene node of a collection at once, as the game does with spawned items.
namespace Zelt::Common::Extensions {

// Asks for every node to be destroyed at the end of the frame, then empties the collection.
// Null entries are skipped.
void Destroy(std::vector<Engine::Node*>& nodes);
// Destroys every node at once, then empties the collection. Not for use from inside the
// callbacks of those nodes' own components.
void DestroyImmediate(std::vector<Engine::Node*>& nodes);

} // namespace Zelt::Common::Extensions
