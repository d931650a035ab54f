#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Component;
class Node;
class ObjectPool;
} // namespace Engine

namespace Game::GameWorld {

// The pools of the staff figures of one kind (cashiers, stock clerks): one pool per template,
// and a figure taken from a template chosen at random, so that the staff do not all look alike.
class FigurePools {
public:
    FigurePools();
    ~FigurePools();
    FigurePools(const FigurePools&) = delete;
    FigurePools& operator=(const FigurePools&) = delete;

    // Loads the templates and takes one figure of each to check that `hasRole` finds the role on
    // its root (the figure goes back at once). No templates, a template that cannot be loaded or a
    // figure without its role throws Engine::SceneFileError naming `owner` and `field`. The
    // figures are parked under `holder`.
    void Load(const Engine::Component& owner, const char* field, const std::vector<std::string>& templates,
              Engine::Node& holder, bool (*hasRole)(const Engine::Node& figure));
    bool IsLoaded() const { return !_pools.empty(); }
    void Clear();

    // A figure of a random template at the point's position and rotation under `parent`.
    Engine::Node& Take(const Engine::Node& point, Engine::Node* parent);
    // Makes parked figures so that `count` of each template wait.
    void Prewarm(std::size_t count);

private:
    std::vector<std::unique_ptr<Engine::ObjectPool>> _pools;
};

} // namespace Game::GameWorld
