/*
 * Tags each listed node with a StaticBatchMember pointing at this node, then empties the list, so
 * Objects() has entries only before Awake has run.
 */
#include "core/tools/batching/StaticBatchingCombiner.h"

#include <utility>

#include "core/tools/batching/StaticBatchMember.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"

namespace Zelt::Tools::Batching {

void StaticBatchingCombiner::Describe(Engine::Fields<StaticBatchingCombiner>& f) {
    f.Field("_objects", &StaticBatchingCombiner::_objects);
}

void StaticBatchingCombiner::SetObjects(std::vector<Engine::WeakRef<Engine::Node>> objects) {
    _objects = std::move(objects);
}

void StaticBatchingCombiner::Awake() {
    Engine::Node& root = GetNode();
    for (const auto& object : _objects) {
        Engine::Node* node = object.Get();
        // Skips references whose node is gone, and also a node listed twice, since the first pass
        // has already given it the component.
        if (node != nullptr && node->GetComponent<StaticBatchMember>() == nullptr) {
            node->AddComponent<StaticBatchMember>(root);
        }
    }
    // Swapping with an empty temporary releases the memory as well; clear() would keep the
    // capacity.
    std::vector<Engine::WeakRef<Engine::Node>>().swap(_objects);
}

} // namespace Zelt::Tools::Batching
