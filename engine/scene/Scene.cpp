/*
 * Holds a scene's root nodes and hands them between scenes. The scene owns its roots through
 * _roots; moving one takes Release on the old scene, then Adopt on the new one, with the caller
 * owning the node in between.
 */
#include "engine/scene/Scene.h"

#include <string_view>

namespace Engine {

Scene::Scene(std::string name, int buildIndex, Runtime& runtime)
    : _name(std::move(name)), _buildIndex(buildIndex), _runtime(runtime) {}

Scene::~Scene() {
    // Each root leaves _roots before it is destroyed, last one first, so the list never holds a
    // node that is being torn down.
    while (!_roots.empty()) {
        std::unique_ptr<Node> root = std::move(_roots.back());
        _roots.pop_back();
    }
}

Node& Scene::CreateNode(std::string name) {
    auto node = std::unique_ptr<Node>(new Node(std::move(name), *this, nullptr));
    Node& ref = *node;
    _roots.push_back(std::move(node));
    return ref;
}

Node* Scene::Find(const std::string& path) const {
    std::size_t start = path.find_first_not_of('/');
    if (start == std::string::npos) {
        return nullptr;
    }
    const std::size_t slash = path.find('/', start);
    const std::string_view rootName =
        std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // For "/World/Shelves", rootName is "World" and the root searches for "Shelves". Only the
    // first root of that name is tried, even if a later namesake holds the rest.
    for (const auto& root : _roots) {
        if (root->Name() != rootName) {
            continue;
        }
        if (slash == std::string::npos) {
            return root.get();
        }
        return root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<Node> node) {
    node->_parent = nullptr;
    node->SetSceneRecursive(*this);
    _roots.push_back(std::move(node));
}

std::unique_ptr<Node> Scene::Release(Node& root) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it) {
        if (it->get() == &root) {
            std::unique_ptr<Node> released = std::move(*it);
            _roots.erase(it);
            return released;
        }
    }
    return nullptr;
}

} // namespace Engine
