#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Engine {

// The running application: play mode, pause and focus notifications, quit.
// The backends (headless driver, window) report pause and focus through the Notify calls.
class Application {
public:
    // True while a Runtime exists (the game is running, not being edited or torn down).
    static bool IsPlaying();

    // Raised with true when the application goes to the background, false when it returns.
    static EventSource<bool>& PauseChanged();
    // Raised with true when the application gains the input focus, false when it loses it.
    static EventSource<bool>& FocusChanged();
    // Raised once when the application is about to quit.
    static EventSource<>& Quitting();

    static bool IsPaused();
    static bool IsFocused();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    // Raises Quitting and asks the backend to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    // The project's version as the build sets it, for example "0.1.0".
    static std::string Version();

private:
    friend class Runtime;
    // A new Runtime starts unpaused, focused and without a quit request.
    static void ResetState();
};

} // namespace Engine
