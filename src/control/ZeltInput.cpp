/*
 * Passes the engine's pointer input through one static switch, tested at each button or touch
 * query; the pointer position bypasses it. Touch ranges and GetTouch both rely on TouchCount, so
 * switching off empties them together.
 */
#include "control/ZeltInput.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"

namespace Zelt {

Engine::Touch ZeltInput::TouchRange::Iterator::operator*() const { return GetTouch(_index); }

void ZeltInput::SetIsEnabled(bool enabled) {
    if (_isEnabled == enabled) {
        return;
    }
    // Stored before the event, so a listener that asks IsEnabled sees the new value.
    _isEnabled = enabled;
    _enableStateChanged.Raise(enabled);
}

Engine::Vector2 ZeltInput::MousePosition() { return Engine::Input::MousePosition(); }

bool ZeltInput::GetMouseButton(int button) { return _isEnabled && Engine::Input::GetMouseButton(button); }

bool ZeltInput::GetMouseButtonDown(int button) { return _isEnabled && Engine::Input::GetMouseButtonDown(button); }

bool ZeltInput::GetMouseButtonUp(int button) { return _isEnabled && Engine::Input::GetMouseButtonUp(button); }

int ZeltInput::TouchCount() { return _isEnabled ? Engine::Input::TouchCount() : 0; }

Engine::Touch ZeltInput::GetTouch(int index) {
    // With input off the count is 0, so even index 0 is refused.
    if (index < 0 || index >= TouchCount()) {
        throw Engine::ArgumentError("There is no touch " + std::to_string(index) + ": " + std::to_string(TouchCount()) +
                                    " touches are present.");
    }
    return Engine::Input::GetTouch(index);
}

} // namespace Zelt
