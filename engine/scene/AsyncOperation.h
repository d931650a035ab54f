#pragma once

#include "engine/core/Event.h"

namespace Engine {

// The progress of an asynchronous scene load. With activation held back the progress stops
// at 0.9 until AllowSceneActivation is set; the scene is then swapped in at the start of a
// later frame, the progress becomes 1 and IsDone true.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _isDone; }
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    // Raised once, when the load has finished.
    EventSource<AsyncOperation&>& Completed() { return _completed; }

private:
    friend class SceneManager;

    float _progress = 0.0f;
    bool _isDone = false;
    bool _allowSceneActivation = true;
    Event<AsyncOperation&> _completed;
};

} // namespace Engine
