#pragma once

#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Engine {

// What game code reads of the keyboard, mouse and touch screen, for the current frame (see
// InputState for when events take effect). Without a running Runtime every read is neutral:
// nothing held, no touches, the mouse at (0, 0), axes at 0.
class Input {
public:
    Input() = delete;

    // The axes "Horizontal" (left and right arrows, A and D) and "Vertical" (up and down
    // arrows, S and W): 1 while a key of the positive direction is held, -1 for the negative
    // one, 0 for neither or both. Any other name throws ArgumentError.
    static float GetAxisRaw(std::string_view axisName);
    // The same values as GetAxisRaw: keys switch the axes at once, without smoothing, so
    // movement starts and stops in the frame the key changes.
    static float GetAxis(std::string_view axisName);

    // Held in this frame.
    static bool GetKey(Key key);
    // Went down (up) in this frame; true in exactly one frame per press (release).
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Screen pixels, origin at the bottom-left corner of the window, y up.
    static Vector2 MousePosition();
    // Buttons: 0 left, 1 right, 2 middle. Other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Fingers on the screen, in the order they went down. GetTouch throws ArgumentError when
    // `index` is not below TouchCount().
    static int TouchCount();
    static Touch GetTouch(int index);
};

} // namespace Engine
