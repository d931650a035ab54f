#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

namespace Engine {

class HeadlessDriver;
class InputState;

// Plays the part of a window backend in headless runs and tests: each call queues the events
// a player's action would produce, and they take effect in the driver's next Step (see
// InputState). Only Drag steps the driver itself. The driver must outlive this helper.
class ScriptedInput {
public:
    explicit ScriptedInput(HeadlessDriver& driver);

    void Press(Key key);
    void Release(Key key);
    // Down in the next frame, up in the one after.
    void Tap(Key key);

    void MoveMouse(Vector2 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    // Moves the mouse to `position`; the button is down there in the next frame, up in the
    // one after.
    void Click(int button, Vector2 position);

    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId, Vector2 position);
    void CancelTouch(int fingerId, Vector2 position);
    // Steps `frames` frames of `deltaSeconds`: the finger goes down at `from` in the first and
    // moves in equal steps to reach `to` in the last. Its lift at `to` is queued, so the next
    // Step reads Ended. Throws ArgumentError when `frames` is below 1.
    void Drag(int fingerId, Vector2 from, Vector2 to, int frames, double deltaSeconds = 1.0 / 60.0);

private:
    InputState& State();

    HeadlessDriver& _driver;
};

} // namespace Engine
