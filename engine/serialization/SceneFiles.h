#pragma once

#include <string>

namespace Engine {

class Scene;
class SceneManager;

// Scenes whose nodes come from files, "<data folder>/Scenes/<Name>.json":
//     {"nodes": [ root nodes ]}
// in the node format described in NodeReader.h, with component types from the shared
// ComponentRegistry (the game registers its own at start-up).
//
// A scene is built in this order: every node is created with its transform, active flag,
// components and their plain fields while the roots are held inactive; template instances
// take their overrides; then every reference is resolved; then the roots are activated in
// file order, so each component's Awake (parents before children) sees its fields set and its
// references resolved.
//
// A file that cannot be used raises SceneFileError (file, node path, component, field), and
// every node built from it so far is destroyed again: the scene is left as it was (empty, for
// a scene of the build). LoadScene passes the error on to its caller; an asynchronous load
// logs it and completes with the empty scene, so whoever waits for it goes on.
class SceneFiles {
public:
    SceneFiles() = delete;

    // Registers a scene of the build whose builder loads the file. `path` is taken inside the
    // data folder ("Scenes/Game.json") unless it is absolute, or from the current folder when the
    // data folder has no such file (a path typed on a command line); the file is read at each
    // load. A path that names no file raises SceneFileError naming the path and where it was
    // looked for.
    static void Register(SceneManager& manager, int buildIndex, std::string name, std::string path);
    // Builds the nodes of a scene file into a scene (tests, tools), after the roots it has.
    static void Load(Scene& scene, const std::string& path);
    // The file a path names: the data folder's when neither exists.
    static std::string FileOf(const std::string& path);
};

} // namespace Engine
