#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Runtime;

// Knows the scenes of the build (by index and name), loads and unloads them, and keeps the
// persistent scene that holds nodes which outlive scene loads.
class SceneManager {
public:
    // Fills a freshly created scene with its nodes.
    using SceneBuilder = std::function<void(Scene&)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers a scene of the build under its index and name.
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool IsRegistered(int buildIndex) const;

    // Creates an empty scene that is not part of the build (tests, tools) and makes it active
    // if no scene is active yet.
    Scene& CreateScene(std::string name);

    // Loads a scene of the build at once, replacing every loaded scene but the persistent one.
    // Unknown indexes raise ArgumentError.
    Scene& LoadScene(int buildIndex);
    // Starts loading a scene of the build over the next frames. The old scenes are unloaded
    // and the new one built when the operation activates. Unknown indexes raise ArgumentError.
    // Should the builder throw, the error is logged and the operation completes all the same.
    AsyncOperation& LoadSceneAsync(int buildIndex);

    // Unloads a scene: its nodes are disabled and destroyed.
    void Unload(Scene& scene);

    Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    std::size_t LoadedCount() const { return _scenes.size(); }
    Scene& LoadedAt(std::size_t index) const { return *_scenes[index]; }

    // The scene of the nodes that outlive scene loads; created on first use.
    Scene& PersistentScene();
    // Moves a root node (with its subtree) into the persistent scene.
    void DontDestroyOnLoad(Node& root);

    // The first matching component over all loaded scenes (the persistent scene last).
    template <typename T>
    T* FindFirst(bool includeDisabled = false) const {
        for (const auto& scene : _scenes) {
            if (T* t = scene->FindFirst<T>(includeDisabled)) {
                return t;
            }
        }
        return _persistent ? _persistent->FindFirst<T>(includeDisabled) : nullptr;
    }

    // Advances pending asynchronous loads; called by the frame loop at the start of a frame.
    void StepLoads();
    // Unloads every scene, the persistent one included (the runtime's shutdown).
    void UnloadAll();

private:
    struct Entry {
        std::string Name;
        SceneBuilder Builder;
    };
    struct PendingLoad {
        int BuildIndex;
        std::unique_ptr<AsyncOperation> Operation;
        int FramesWaited = 0;
    };

    Scene& Activate(int buildIndex);

    Runtime& _runtime;
    std::map<int, Entry> _registry;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<PendingLoad> _pending;
    // Finished operations stay alive for whoever still holds a reference to them.
    std::vector<std::unique_ptr<AsyncOperation>> _finished;
};

} // namespace Engine
