#pragma once

#include "engine/ui/UiRect.h"

namespace Zelt::Tools {

// The size and safe area of the screen for the interface utilities, in pixels with the origin
// at the bottom-left and y up. The backend reports them through the setters; until it does,
// and after Reset, it is a phone held upright, 720 x 1280 pixels, safe everywhere.
class DeviceScreen {
public:
    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

    DeviceScreen() = delete;

    static int Width() { return _width; }
    static int Height() { return _height; }
    static Engine::UiRect SafeArea() { return _safeArea; }

    // Sizes below 1 pixel count as 1, so nothing divides by a zero-sized screen. A new size
    // makes the whole screen safe again.
    static void SetSize(int width, int height);
    // Clipped to the screen.
    static void SetSafeArea(Engine::UiRect area);
    static void Reset();

private:
    static inline int _width = DefaultWidth;
    static inline int _height = DefaultHeight;
    static inline Engine::UiRect _safeArea{0.0f, 0.0f, static_cast<float>(DefaultWidth),
                                           static_cast<float>(DefaultHeight)};
};

} // namespace Zelt::Tools
