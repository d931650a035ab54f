/*
 * Answers the game's questions about keys, mouse and touches from the InputState that exists at
 * that moment. Nothing is stored here: each read fetches the state again and falls back to a
 * neutral answer when there is none, except GetTouch, which throws. The axes are worked out from
 * held keys through the Axes table.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/input/InputState.h"

namespace Engine {

namespace {

// One axis with two interchangeable keys for each direction; AnyHeld relies on there being exactly
// two.
struct AxisKeys {
    std::string_view Name;
    Key Negative[2];
    Key Positive[2];
};

// GetAxisRaw searches this table by name, so a further row is enough to add an axis.
constexpr AxisKeys Axes[] = {
    {"Horizontal", {Key::LeftArrow, Key::A}, {Key::RightArrow, Key::D}},
    {"Vertical", {Key::DownArrow, Key::S}, {Key::UpArrow, Key::W}},
};

bool AnyHeld(const InputState& state, const Key (&keys)[2]) { return state.GetKey(keys[0]) || state.GetKey(keys[1]); }

} // namespace

float Input::GetAxisRaw(std::string_view axisName) {
    for (const AxisKeys& axis : Axes) {
        // The match is exact, so "horizontal" in lower case is not found and ends in the throw
        // below.
        if (axis.Name != axisName) {
            continue;
        }
        // Looked up only after the name matched, so an unknown axis throws even when no state
        // exists.
        const InputState* state = InputState::Existing();
        if (state == nullptr) {
            return 0.0f;
        }
        // Each side counts once however many of its keys are held: D with the right arrow gives 1
        // - 0 = 1, and D with the left arrow gives 1 - 1 = 0.
        return (AnyHeld(*state, axis.Positive) ? 1.0f : 0.0f) - (AnyHeld(*state, axis.Negative) ? 1.0f : 0.0f);
    }
    throw ArgumentError("The input axis \"" + std::string(axisName) + "\" does not exist.");
}

float Input::GetAxis(std::string_view axisName) { return GetAxisRaw(axisName); }

bool Input::GetKey(Key key) {
    const InputState* state = InputState::Existing();
    // The null test must stand first, as && then skips the call through the pointer; the other
    // button and key reads rely on the same order.
    return state != nullptr && state->GetKey(key);
}

bool Input::GetKeyDown(Key key) {
    const InputState* state = InputState::Existing();
    return state != nullptr && state->GetKeyDown(key);
}

bool Input::GetKeyUp(Key key) {
    const InputState* state = InputState::Existing();
    return state != nullptr && state->GetKeyUp(key);
}

Vector2 Input::MousePosition() {
    const InputState* state = InputState::Existing();
    return state != nullptr ? state->MousePosition() : Vector2::Zero();
}

bool Input::GetMouseButton(int button) {
    const InputState* state = InputState::Existing();
    return state != nullptr && state->GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputState* state = InputState::Existing();
    return state != nullptr && state->GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* state = InputState::Existing();
    return state != nullptr && state->GetMouseButtonUp(button);
}

int Input::TouchCount() {
    const InputState* state = InputState::Existing();
    return state != nullptr ? state->TouchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const InputState* state = InputState::Existing();
    // Without a state TouchCount is 0, so no index can be valid and even 0 is refused.
    if (state == nullptr) {
        throw ArgumentError("The touch index is out of range.");
    }
    return state->GetTouch(index);
}

} // namespace Engine
