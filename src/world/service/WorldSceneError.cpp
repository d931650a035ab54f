/*
 * Builds the errors for wrong designer-set data: the place of the error is made from the
 * component's node, and the file name is filled in later by whoever knows it.
 */
#include "world/service/WorldSceneError.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Game::GameWorld {

std::string NodePath(const Engine::Node& node) {
    std::string path = node.Name();
    // Walks up and puts each parent in front: "Node", then "Child/Node", then "Root/Child/Node".
    for (const Engine::Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

Engine::SceneFileError WorldDataError(const Engine::Component& component, const std::string& field,
                                       const std::string& problem) {
    // The file is left empty here, which is what InFile tests for.
    return Engine::SceneFileError({{}, NodePath(component.GetNode()), component.TypeInfo().Name, field}, problem);
}

Engine::SceneFileError InFile(const Engine::SceneFileError& error, const std::string& file) {
    if (!error.Where().File.empty()) {
        return error;
    }
    Engine::SceneFileError::Location where = error.Where();
    where.File = file;
    return Engine::SceneFileError(where, error.Problem());
}

} // namespace Game::GameWorld
