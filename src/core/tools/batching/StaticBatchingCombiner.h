#pragma once

#include <vector>

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Tools::Batching {

// Combines the given nodes into a static batch under its own node when it is created: each one
// is marked static and grouped under this node (see StaticBatchMember). The nodes stay where
// they are in the hierarchy. A node already in a batch stays in that one. The list is dropped
// afterwards, since nothing needs it any more.
class StaticBatchingCombiner : public Engine::Component {
public:
    // Designer data, set before the node comes alive.
    void SetObjects(std::vector<Engine::WeakRef<Engine::Node>> objects);
    const std::vector<Engine::WeakRef<Engine::Node>>& Objects() const { return _objects; }

    // Designer-set fields: _objects.
    static void Describe(Engine::Fields<StaticBatchingCombiner>& f);

    void Awake() override;

private:
    std::vector<Engine::WeakRef<Engine::Node>> _objects;
};

} // namespace Zelt::Tools::Batching
