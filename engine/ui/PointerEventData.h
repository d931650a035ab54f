#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// What a pointer handler is told. Positions are in canvas units, canvas space.
struct PointerEventData {
    int PointerId = 0;
    // Where the pointer is now.
    Vector2 Position;
    // Where it went down (the current position for events outside a press).
    Vector2 PressPosition;
    // How far it moved since the previous event of this pointer.
    Vector2 Delta;
};

} // namespace Engine
