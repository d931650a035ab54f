#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

class Runtime;

// A set of root nodes loaded together. Scenes are created and unloaded by the SceneManager.
class Scene {
public:
    Scene(std::string name, int buildIndex, Runtime& runtime);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // -1 for scenes that are not in the build list (the persistent scene, test scenes).
    int BuildIndex() const { return _buildIndex; }
    Runtime& GetRuntime() const { return _runtime; }

    // Creates an active root node.
    Node& CreateNode(std::string name);
    std::size_t RootCount() const { return _roots.size(); }
    Node& Root(std::size_t index) const { return *_roots[index]; }
    // A node by path of names from the roots ("World/Shelves/Shelf 1"), or nullptr.
    Node* Find(const std::string& path) const;

    // The first component of type T on a node active in the hierarchy (with the component
    // enabled unless includeDisabled), depth first over the roots in order, or nullptr.
    template <typename T>
    T* FindFirst(bool includeDisabled = false) const {
        for (const auto& root : _roots) {
            for (T* t : root->GetComponentsInChildren<T>(false)) {
                if (includeDisabled || t->IsEnabled()) {
                    return t;
                }
            }
        }
        return nullptr;
    }

private:
    friend class Node;
    friend class Runtime;
    friend class SceneManager;

    // Takes a root node over from another scene (used when a node moves to the persistent scene).
    void Adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> Release(Node& root);

    std::string _name;
    int _buildIndex;
    Runtime& _runtime;
    std::vector<std::unique_ptr<Node>> _roots;
};

} // namespace Engine
