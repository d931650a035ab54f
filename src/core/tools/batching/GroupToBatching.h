#pragma once

#include <vector>

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"

namespace Zelt::Tools::Batching {

// Names a group of scene nodes whose meshes may be combined into static batches.
class GroupToBatching : public Engine::Component {
public:
    virtual std::vector<Engine::Node*> GetObjects() const = 0;
};

} // namespace Zelt::Tools::Batching
