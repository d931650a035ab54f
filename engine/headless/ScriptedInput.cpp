/*
 * Feeds made-up keyboard, mouse and touch events into the current InputState. The small methods
 * each pass on one event, Tap and Click chain them, and Drag mixes touch events with driver steps
 * so that a movement spreads over several frames. State looks the InputState up anew for each
 * event, so no pointer to it is kept here.
 */
#include "engine/headless/ScriptedInput.h"

#include "engine/core/Errors.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"

namespace Engine {

ScriptedInput::ScriptedInput(HeadlessDriver& driver) : _driver(driver) {}

InputState& ScriptedInput::State() {
    // The driver's runtime is the running one while the driver lives.
    InputState* state = InputState::Current();
    // Throws instead of dropping the event, so a script without a running Runtime fails at once.
    if (state == nullptr) {
        throw InvalidOperationError("Scripted input needs a running Runtime.");
    }
    return *state;
}

void ScriptedInput::Press(Key key) { State().KeyEvent(key, true); }

void ScriptedInput::Release(Key key) { State().KeyEvent(key, false); }

void ScriptedInput::Tap(Key key) {
    // The release waits for the frame after the press (InputState keeps both visible).
    Press(key);
    Release(key);
}

void ScriptedInput::MoveMouse(Vector2 position) { State().MouseMoved(position); }

void ScriptedInput::PressMouseButton(int button) { State().MouseButtonEvent(button, true); }

void ScriptedInput::ReleaseMouseButton(int button) { State().MouseButtonEvent(button, false); }

void ScriptedInput::Click(int button, Vector2 position) {
    // The move comes first so that the press happens at position and not where the mouse was
    // before.
    MoveMouse(position);
    PressMouseButton(button);
    ReleaseMouseButton(button);
}

void ScriptedInput::BeginTouch(int fingerId, Vector2 position) {
    State().TouchEvent(fingerId, position, TouchPhase::Began);
}

void ScriptedInput::MoveTouch(int fingerId, Vector2 position) {
    State().TouchEvent(fingerId, position, TouchPhase::Moved);
}

void ScriptedInput::EndTouch(int fingerId, Vector2 position) {
    State().TouchEvent(fingerId, position, TouchPhase::Ended);
}

void ScriptedInput::CancelTouch(int fingerId, Vector2 position) {
    State().TouchEvent(fingerId, position, TouchPhase::Canceled);
}

void ScriptedInput::Drag(int fingerId, Vector2 from, Vector2 to, int frames, double deltaSeconds) {
    // Checked before the first event, so a refused call leaves no finger down.
    if (frames < 1) {
        throw ArgumentError("A drag lasts at least one frame.");
    }
    BeginTouch(fingerId, from);
    _driver.Step(deltaSeconds);
    // The first frame was spent on the touch going down, so frames - 1 moves remain. With 5 frames
    // from x = 0 to x = 100 they land on 25, 50, 75 and 100. With 1 frame the loop is skipped, so
    // the division by frames - 1 never meets zero.
    for (int frame = 1; frame < frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames - 1);
        // The last step lands on `to` exactly, free of rounding.
        MoveTouch(fingerId, frame == frames - 1 ? to : from + (to - from) * progress);
        // Steps the driver directly and not through StepFrames, so the drag runs to its end even
        // if the game asks to quit midway.
        _driver.Step(deltaSeconds);
    }
    EndTouch(fingerId, to);
}

} // namespace Engine
