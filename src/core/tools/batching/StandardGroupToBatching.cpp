#include "core/tools/batching/StandardGroupToBatching.h"

#include <algorithm>

#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Node.h"

namespace Zelt::Tools::Batching {

std::vector<Engine::Node*> StandardGroupToBatching::GetObjects() const {
    std::vector<Engine::Node*> nodes;
    for (const Engine::ShapeRenderer* renderer : GetNode().GetComponentsInChildren<Engine::ShapeRenderer>(true)) {
        Engine::Node* node = &renderer->GetNode();
        // A node with two shapes is one object; its renderers are listed one after the other.
        if (nodes.empty() || nodes.back() != node) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

} // namespace Zelt::Tools::Batching
