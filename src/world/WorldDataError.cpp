/*
 * Builds scene file errors that name a component's full node path, type and field, and copies such
 * an error with the file name added.
 */
#include "world/WorldDataError.h"

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"

namespace Game::GameWorld {

namespace {

std::string PathOf(const Engine::Node& node) {
    std::string path = node.Name();
    // Climbs to the root, putting each parent in front: Shelf under Hall under Store gives
    // "Store/Hall/Shelf".
    for (const Engine::Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

} // namespace

Engine::SceneFileError WorldDataError(const Engine::Component& component, const std::string& field,
                                      const std::string& problem) {
    return Engine::SceneFileError({{}, PathOf(component.GetNode()), component.TypeInfo().Name, field}, problem);
}

Engine::SceneFileError InFile(const Engine::SceneFileError& error, const std::string& file) {
    // Changes a copy, so the error passed in keeps its own location.
    Engine::SceneFileError::Location where = error.Where();
    where.File = file;
    return Engine::SceneFileError(where, error.Problem());
}

} // namespace Game::GameWorld
