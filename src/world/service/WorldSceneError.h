#pragma once

#include <string>

#include "engine/serialization/SceneFileError.h"

namespace Engine {
class Component;
class Node;
}

namespace Game::GameWorld {

// The store's components check their designer-set data when their owner sets them up, after
// the scene file has been read; by then only the loader knows which file it was. They throw the
// error below, naming the node (its path from the scene's root), the component and the field;
// the loader adds the file with WithFile and passes it on.
Engine::SceneFileError WorldDataError(const Engine::Component& component, const std::string& field,
                                       const std::string& problem);

// The same error, naming the file the scene was read from (one that names a file already is
// returned as it is).
Engine::SceneFileError InFile(const Engine::SceneFileError& error, const std::string& file);

// "Root/Child/Node": the names from the scene's root down to the node.
std::string NodePath(const Engine::Node& node);

} // namespace Game::GameWorld
