#include "common/extensions/NodeCollectionExtension.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Zelt::Common::Extensions {

void Destroy(std::vector<Engine::Node*>& nodes) {
    for (Engine::Node* node : nodes) {
        if (node != nullptr) {
            Engine::Destroy(*node);
        }
    }
    nodes.clear();
}

void DestroyImmediate(std::vector<Engine::Node*>& nodes) {
    // A node of the list may be a descendant of an earlier one and already gone with it, so
    // each is checked through a weak reference taken before anything is destroyed.
    std::vector<Engine::WeakRef<Engine::Node>> refs(nodes.begin(), nodes.end());
    for (Engine::WeakRef<Engine::Node>& ref : refs) {
        if (Engine::Node* node = ref.Get()) {
            Engine::DestroyImmediate(*node);
        }
    }
    nodes.clear();
}

} // namespace Zelt::Common::Extensions
