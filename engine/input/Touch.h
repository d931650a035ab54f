#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// Where a finger is in its life, as seen by one frame.
enum class TouchPhase {
    Began,      // the finger went down this frame
    Moved,      // it is down and its position changed since the last frame
    Stationary, // it is down and has not moved since the last frame
    Ended,      // it was lifted; the touch is gone in the next frame
    Canceled,   // the system took it away (a call, a gesture); gone in the next frame
};

// One finger on the screen. Positions are in screen pixels with the origin at the bottom-left
// corner and y pointing up, like the mouse position.
struct Touch {
    // Stable for the life of the touch; a finger lifted and put down again may get the same id.
    int FingerId = 0;
    Vector2 Position;
    // How far the finger moved since the last frame; zero in the frame it began.
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
};

} // namespace Engine
