#pragma once

#include <vector>

#include "core/tools/batching/GroupToBatching.h"

namespace Zelt::Tools::Batching {

// The group of every drawn shape under its node.
class StandardGroupToBatching : public GroupToBatching {
public:
    // The nodes holding a ShapeRenderer, its own and those below it, inactive ones included,
    // depth first, each node once.
    std::vector<Engine::Node*> GetObjects() const override;
};

} // namespace Zelt::Tools::Batching
