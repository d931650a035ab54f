#pragma once

#include <string>

#include "engine/EngineForward.h"
#include "engine/serialization/SceneFileError.h"

namespace Game::GameWorld {

// A world component whose designer data does not fit the design records (a shelf id that no
// shelf has): a scene file error naming the component's node and the field. The file is left
// empty here, since a component does not know it; the loader that does fills it in with InFile.
Engine::SceneFileError WorldDataError(const Engine::Component& component, const std::string& field,
                                      const std::string& problem);
// The same error with the scene file named.
Engine::SceneFileError InFile(const Engine::SceneFileError& error, const std::string& file);

} // namespace Game::GameWorld
