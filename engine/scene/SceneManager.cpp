/*
 * Owns the loaded scenes, with the persistent one kept apart in its own pointer. Immediate and
 * asynchronous loads both end in Activate, which unloads the listed scenes before it builds the
 * new one; an asynchronous load first waits in _pending, where StepLoads moves it on once per
 * call. Unloading destroys the contents through the Runtime, then hands it the scene object to
 * free.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

// What an asynchronous load reports over its first frames; a held-back load stops at the last.
constexpr float LoadProgressSteps[] = {0.3f, 0.6f, 0.9f};
constexpr int LoadProgressStepCount = static_cast<int>(sizeof(LoadProgressSteps) / sizeof(LoadProgressSteps[0]));

} // namespace

SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    if (_registry.contains(buildIndex)) {
        throw ArgumentError("A scene is already registered under build index " + std::to_string(buildIndex) + ".");
    }
    _registry.emplace(buildIndex, Entry{std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(int buildIndex) const { return _registry.contains(buildIndex); }

Scene& SceneManager::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), -1, _runtime));
    Scene& scene = *_scenes.back();
    if (_active == nullptr) {
        _active = &scene;
    }
    return scene;
}

Scene& SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        throw ArgumentError("No scene is registered under build index " + std::to_string(buildIndex) + ".");
    }
    // An exception from the builder reaches the caller here, whereas StepLoads catches and logs
    // it.
    return Activate(buildIndex);
}

AsyncOperation& SceneManager::LoadSceneAsync(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        throw ArgumentError("No scene is registered under build index " + std::to_string(buildIndex) + ".");
    }
    // The operation lives on the heap, so the returned reference survives _pending growing and the
    // later move into _finished.
    _pending.push_back(PendingLoad{buildIndex, std::make_unique<AsyncOperation>(), 0});
    return *_pending.back().Operation;
}

void SceneManager::Unload(Scene& scene) {
    if (&scene == _persistent.get()) {
        _runtime.DestroySceneContents(scene);
        // This leaves _persistent null, so the next PersistentScene call creates a fresh scene.
        _runtime.Bury(std::move(_persistent));
        return;
    }
    const auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) {
        throw ArgumentError("Scene '" + scene.Name() + "' is not loaded.");
    }
    _runtime.DestroySceneContents(scene);
    // Callbacks of the unload may have loaded or unloaded scenes: look it up again.
    const auto again = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (again == _scenes.end()) {
        return;
    }
    // Ownership is taken before the erase, which would otherwise free the scene while it is still
    // being used below.
    std::unique_ptr<Scene> unloaded = std::move(*again);
    _scenes.erase(again);
    if (_active == &scene) {
        _active = _scenes.empty() ? nullptr : _scenes.front().get();
    }
    _runtime.Bury(std::move(unloaded));
}

Scene& SceneManager::PersistentScene() {
    if (!_persistent) {
        _persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, _runtime);
    }
    return *_persistent;
}

void SceneManager::DontDestroyOnLoad(Node& root) {
    if (root.Parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only moves root nodes; '" + root.Name() + "' has a parent.");
        return;
    }
    Scene& persistent = PersistentScene();
    Scene* from = root.GetScene();
    if (from == &persistent) {
        return;
    }
    persistent.Adopt(from->Release(root));
}

void SceneManager::StepLoads() {
    // Loads started while this runs (by a Completed handler) begin with the next frame.
    std::size_t count = _pending.size();
    std::size_t i = 0;
    while (i < count) {
        PendingLoad& load = _pending[i];
        AsyncOperation& operation = *load.Operation;
        // A load reports 0.3, 0.6 and 0.9 in its first three calls and can activate in the fourth
        // at the earliest. While activation is disallowed it stays at 0.9 and is checked again on
        // each call.
        if (load.FramesWaited < LoadProgressStepCount) {
            operation._progress = LoadProgressSteps[load.FramesWaited];
            ++load.FramesWaited;
            ++i;
            continue;
        }
        if (!operation._allowSceneActivation) {
            ++i;
            continue;
        }
        const int buildIndex = load.BuildIndex;
        // The erase invalidates load, so the index and the operation are taken out first. The next
        // load then slides into position i, which is why i stays put and count shrinks.
        std::unique_ptr<AsyncOperation> finished = std::move(load.Operation);
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        try {
            Activate(buildIndex);
        } catch (const std::exception& e) {
            // A builder that fails (a broken scene file) must not take the operation with it:
            // the load completes with what the builder left, and whoever waits for it goes on.
            Log::Error("Loading the scene '" + _registry.at(buildIndex).Name + "' failed: " + e.what());
        }
        finished->_progress = 1.0f;
        finished->_isDone = true;
        AsyncOperation& done = *finished;
        // The state is final and the operation stored before handlers run, so they see it done and
        // done stays valid throughout.
        _finished.push_back(std::move(finished));
        done._completed.Raise(done);
    }
}

void SceneManager::UnloadAll() {
    for (PendingLoad& load : _pending) {
        // Operations still pending are kept alive but not completed: _isDone is not set and
        // Completed is not raised.
        _finished.push_back(std::move(load.Operation));
    }
    _pending.clear();
    while (!_scenes.empty()) {
        Unload(*_scenes.front());
    }
    if (_persistent) {
        Unload(*_persistent);
    }
    _active = nullptr;
}

Scene& SceneManager::Activate(int buildIndex) {
    // Every scene but the persistent one goes before the new one is built.
    while (!_scenes.empty()) {
        Unload(*_scenes.front());
    }
    const Entry& entry = _registry.at(buildIndex);
    _scenes.push_back(std::make_unique<Scene>(entry.Name, buildIndex, _runtime));
    Scene& scene = *_scenes.back();
    // Set before the builder runs, so the builder already finds the new scene active. If it
    // throws, the partly built scene stays loaded and active.
    _active = &scene;
    if (entry.Builder) {
        entry.Builder(scene);
    }
    return scene;
}

} // namespace Engine
