#include "engine/window/WindowDriver.h"

#include <SDL.h>

// The desktop backend switches the link opener over to the system browser.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/core/UrlOpener.h"
#include "engine/render/UiRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/window/SdlLocale.h"

namespace Engine {

namespace {

// The performance counter when the window opened; the runtime's real clock counts from it.
Uint64 StartCounter = 0;

double SecondsSinceStart() {
    return static_cast<double>(SDL_GetPerformanceCounter() - StartCounter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

struct WindowDriver::Sdl {
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Texture = nullptr;
    int TextureWidth = 0;
    int TextureHeight = 0;
    int VSync = -1;

    ~Sdl() {
        if (Texture != nullptr) {
            SDL_DestroyTexture(Texture);
        }
        if (Renderer != nullptr) {
            SDL_DestroyRenderer(Renderer);
        }
        if (Window != nullptr) {
            SDL_DestroyWindow(Window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowDriver::WindowDriver(WindowSettings settings) {
    if (settings.Width <= 0 || settings.Height <= 0) {
        throw ArgumentError("The window size must be positive.");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw InvalidOperationError(std::string("Cannot start the video subsystem: ") + SDL_GetError());
    }
    _sdl = std::make_unique<Sdl>();

    // Scale down to the usable desktop area (without task bars), keeping the shape.
    int width = settings.Width;
    int height = settings.Height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Some room for the window's title bar and frame, which the bounds do not count.
        const double fit =
            std::min({1.0, usable.w / static_cast<double>(width), usable.h * 0.92 / static_cast<double>(height)});
        width = std::max(1, static_cast<int>(std::floor(width * fit)));
        height = std::max(1, static_cast<int>(std::floor(height * fit)));
    }
    _sdl->Window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_sdl->Window == nullptr) {
        throw InvalidOperationError(std::string("Cannot open the window: ") + SDL_GetError());
    }
    _sdl->VSync = Time::VSyncCount() > 0 ? 1 : 0;
    _sdl->Renderer = SDL_CreateRenderer(_sdl->Window, -1, _sdl->VSync != 0 ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (_sdl->Renderer == nullptr) {
        throw InvalidOperationError(std::string("Cannot create the window's renderer: ") + SDL_GetError());
    }
    if (const std::optional<SystemLanguage> language = SdlPreferredLanguage()) {
        SetDeviceLanguageOverride(*language);
    }
    RefreshGeometry();
    StartCounter = SDL_GetPerformanceCounter();
    _runtime.SetRealtimeSource(&SecondsSinceStart);
    _lastFrameStart = SecondsSinceStart();
    // A desktop has a browser: links the game opens go to it (headless runs only record them).
    UrlOpener::UseSystemOpener(true);
}

WindowDriver::~WindowDriver() = default;

Vector2Int WindowDriver::ScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_sdl->Renderer, &width, &height);
    return {width, height};
}

long long WindowDriver::Run(long long maxFrames) {
    long long frames = 0;
    while ((maxFrames < 0 || frames < maxFrames) && !Application::IsQuitRequested()) {
        RunFrame();
        ++frames;
    }
    return frames;
}

void WindowDriver::RunFrame() {
    const double start = SecondsSinceStart();
    const double delta = std::max(0.0, start - _lastFrameStart);
    _lastFrameStart = start;

    RefreshGeometry();
    PumpEvents();
    _runtime.Frame(delta);

    _frame.Resize(Screen::Width(), Screen::Height());
    _renderer.Render(_frame);
    RenderCanvases(_frame);
    Present();

    // Without vertical sync, or when the target is below the refresh rate, sleep the rest of
    // the frame. SDL_Delay works in milliseconds and may oversleep a little; a frame that was
    // too long is not made up for.
    const int target = Time::TargetFrameRate();
    if (target > 0) {
        const double remaining = 1.0 / target - (SecondsSinceStart() - start);
        if (remaining > 0.001) {
            SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
        }
    }
}

void WindowDriver::RefreshGeometry() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_sdl->Window, &windowWidth, &windowHeight);
    const Vector2Int drawable = ScreenSize();
    _translator.SetGeometry(windowWidth, windowHeight, drawable.x, drawable.y);
    // A desktop window has no notch: all of it is safe.
    Screen::SetSize(drawable.x, drawable.y);
    for (Canvas* canvas : Canvas::Enabled()) {
        canvas->SetScreenSize(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    }
}

void WindowDriver::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _translator.Translate(event);
        // Pointer events after a resize are converted with the new size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            RefreshGeometry();
        }
    }
}

void WindowDriver::Present() {
    // Vertical sync follows the setting, which the game may change while running.
    const int vsync = Time::VSyncCount() > 0 ? 1 : 0;
    if (vsync != _sdl->VSync) {
        if (SDL_RenderSetVSync(_sdl->Renderer, vsync) != 0) {
            Log::Warning(std::string("Cannot change vertical sync: ") + SDL_GetError());
        }
        // Tried once per change of the setting, not again every frame.
        _sdl->VSync = vsync;
    }
    if (_sdl->Texture == nullptr || _sdl->TextureWidth != _frame.Width() || _sdl->TextureHeight != _frame.Height()) {
        if (_sdl->Texture != nullptr) {
            SDL_DestroyTexture(_sdl->Texture);
        }
        _sdl->Texture = SDL_CreateTexture(_sdl->Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          _frame.Width(), _frame.Height());
        _sdl->TextureWidth = _frame.Width();
        _sdl->TextureHeight = _frame.Height();
        if (_sdl->Texture == nullptr) {
            Log::Error(std::string("Cannot create the frame texture: ") + SDL_GetError());
            return;
        }
    }
    SDL_UpdateTexture(_sdl->Texture, nullptr, _frame.Data(), _frame.Width() * 4);
    SDL_RenderClear(_sdl->Renderer);
    SDL_RenderCopy(_sdl->Renderer, _sdl->Texture, nullptr, nullptr);
    SDL_RenderPresent(_sdl->Renderer);
}

} // namespace Engine
