#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/window/SdlEventTranslator.h"

namespace Engine {

struct WindowSettings {
    std::string Title = "Grocer";
    // The size asked for, in screen coordinates: a phone held upright. The window is scaled
    // down, keeping this shape, when the desktop's usable area is smaller.
    int Width = 720;
    int Height = 1280;
};

// Runs the engine in a resizable desktop window (SDL2): real time from the performance
// counter, vertical sync when Time::VSyncCount() > 0, the target frame rate by sleeping the
// rest of each frame, focus and pause from the window's events, quit from closing it. Each
// frame the world renderer draws into a Bitmap the size of the window's drawable area, which
// is then shown through a streaming texture.
//
// Keys, the mouse and touches reach Input through SdlEventTranslator. Screen reports the
// drawable area (all of it safe), and every enabled canvas is sized to it before the frame,
// so this frame's pointers hit what is drawn. When the window opens, the desktop's preferred
// language (SdlPreferredLanguage) becomes the answer of DeviceLanguage; a choice made after
// that with SetDeviceLanguageOverride wins.
//
// Only one may exist at a time (SDL's video subsystem is process-wide). Throws
// InvalidOperationError when no window can be opened (no display, for example).
class WindowDriver {
public:
    explicit WindowDriver(WindowSettings settings = {});
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    Runtime& GetRuntime() { return _runtime; }
    SceneManager& Scenes() { return _runtime.Scenes(); }
    WorldRenderer& Renderer() { return _renderer; }
    // The last frame drawn, the size of the screen.
    const Bitmap& FrameImage() const { return _frame; }

    // The drawable size of the window in pixels (larger than the window size on high-density
    // screens); the frame image has this size.
    Vector2Int ScreenSize() const;

    // Runs frames until the game quits (Application::Quit, or the window is closed), or until
    // maxFrames frames have run when maxFrames >= 0. Returns the number of frames run.
    long long Run(long long maxFrames = -1);
    // One frame: events, the runtime's frame, rendering, presenting, frame pacing.
    void RunFrame();

private:
    struct Sdl;

    // Reads the window's sizes into the translator, Screen and the enabled canvases.
    void RefreshGeometry();
    void PumpEvents();
    void Present();

    std::unique_ptr<Sdl> _sdl;
    Runtime _runtime;
    SdlEventTranslator _translator;
    WorldRenderer _renderer;
    Bitmap _frame;
    double _lastFrameStart = 0.0;
};

} // namespace Engine
