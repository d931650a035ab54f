#pragma once

#include "engine/math/UiRect.h"

namespace Engine {

// The screen the game is shown on, as the running backend reports it: the window's drawable
// area in pixels on a desktop, the display on a phone, a settable size in headless runs. Game
// code reads it here and never asks which backend runs.
//
// Before any backend reports, and after Reset, it is a phone held upright: 720 x 1280 pixels.
class Screen {
public:
    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

    Screen() = delete;

    static int Width();
    static int Height();
    // The part of the screen no notch, rounded corner or system bar covers, in pixels with
    // the origin at the bottom-left corner and y up (like pointer positions). The whole
    // screen unless the backend reports less, which desktops never do.
    static UiRect SafeArea();

    // Backend side. A new size makes the whole screen safe again; sizes below 1 pixel count
    // as 1, so nothing ever divides by a zero-sized screen.
    static void SetSize(int width, int height);
    // Clipped to the screen.
    static void SetSafeArea(UiRect area);
    // Back to the defaults.
    static void Reset();
};

} // namespace Engine
