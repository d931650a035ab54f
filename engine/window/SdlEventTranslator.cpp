/*
 * Sorts SDL events by type in Translate and passes them to the current InputState or to
 * Application. The key, button and finger handlers also record what they reported as down, and
 * ReleaseAll uses these records to send the matching ends when the window loses the focus or goes
 * to the background. Positions depend on the sizes last given to SetGeometry, so it has to be
 * called before pointer events and again when the window's size changes.
 */
#include "engine/window/SdlEventTranslator.h"

#include <SDL.h>
#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/scene/Application.h"

namespace Engine {

namespace {

// SDL numbers its buttons from 1: left, middle, right, then the two side buttons. The engine
// numbers them 0 left, 1 right, 2 middle, 3 and 4 the side buttons; -1 for none.
int EngineButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

} // namespace

void SdlEventTranslator::SetGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // The lower limit of 1 keeps the divisions in WindowToPixels away from zero and the largest
    // pixel index, size - 1, from going negative.
    _windowWidth = std::max(1, windowWidth);
    _windowHeight = std::max(1, windowHeight);
    _drawableWidth = std::max(1, drawableWidth);
    _drawableHeight = std::max(1, drawableHeight);
}

Key SdlEventTranslator::KeyOfScancode(int scancode) {
    // Relies on Key listing A to Z without gaps and in order, as SDL does: the scancode of D is 3
    // past that of A, so it gives Key::A + 3. The digits 1 to 9 below need the same of Key.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    }
    // SDL lists the digit row from 1 to 9, then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    }
    switch (scancode) {
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_UP:
        return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
        return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
        return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return Key::RightArrow;
    case SDL_SCANCODE_ESCAPE:
    // Android's back button arrives as AC_BACK; the game treats both as "back".
    case SDL_SCANCODE_AC_BACK:
        return Key::Escape;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Return;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightControl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    default:
        return Key::None;
    }
}

// Event types and window events not named here are ignored.
void SdlEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        Application::Quit();
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        // Comes before the pause notice, so the input state has the releases by the time
        // Application is told. The focus and minimise cases below keep the same order.
        ReleaseAll();
        Application::NotifyPause(true);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        Application::NotifyPause(false);
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::NotifyFocus(true);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ReleaseAll();
            Application::NotifyFocus(false);
            return;
        // Window managers differ in which of these they send for a minimise and a restore.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            ReleaseAll();
            Application::NotifyPause(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            Application::NotifyPause(false);
            return;
        default:
            return;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        KeyChanged(event.key.keysym.scancode, event.type == SDL_KEYDOWN, event.key.repeat != 0);
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            MouseMoved(event.motion.x, event.motion.y);
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            MouseButtonChanged(event.button.button, event.button.x, event.button.y, event.type == SDL_MOUSEBUTTONDOWN);
        }
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        FingerEvent(event.type, event.tfinger.touchId, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y);
        return;
    default:
        return;
    }
}

void SdlEventTranslator::ReleaseAll() {
    InputState* input = InputState::Current();
    for (std::size_t i = 0; i < _keysHeld.size(); ++i) {
        if (_keysHeld[i] && input != nullptr) {
            input->KeyEvent(static_cast<Key>(i), false);
        }
        // Cleared even when there is no InputState to tell, so that an old press is not released
        // later into another runtime's input.
        _keysHeld[i] = false;
    }
    for (std::size_t i = 0; i < _buttonsHeld.size(); ++i) {
        if (_buttonsHeld[i] && input != nullptr) {
            input->MouseButtonEvent(static_cast<int>(i), false);
        }
        _buttonsHeld[i] = false;
    }
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        Finger& finger = _fingers[i];
        if (finger.Down && input != nullptr) {
            // The slot's index is the touch id the engine was given at the start, and the touch is
            // cancelled at the last position stored for it.
            input->TouchEvent(static_cast<int>(i), finger.Position, TouchPhase::Canceled);
        }
        finger.Down = false;
    }
}

void SdlEventTranslator::KeyChanged(int scancode, bool down, bool repeat) {
    const Key key = KeyOfScancode(scancode);
    InputState* input = InputState::Current();
    // Key::None and repeats leave before the flag is touched, so _keysHeld holds only presses that
    // were passed on to an InputState.
    if (key == Key::None || repeat || input == nullptr) {
        return;
    }
    _keysHeld[static_cast<std::size_t>(key)] = down;
    input->KeyEvent(key, down);
}

void SdlEventTranslator::MouseMoved(int x, int y) {
    if (InputState* input = InputState::Current()) {
        input->MouseMoved(WindowToPixels(x, y));
    }
}

void SdlEventTranslator::MouseButtonChanged(int sdlButton, int x, int y, bool down) {
    const int button = EngineButton(sdlButton);
    InputState* input = InputState::Current();
    // EngineButton's -1 must be stopped here, as the button is used as an array index below.
    if (button < 0 || input == nullptr) {
        return;
    }
    // The press happens where the button event says, even if no motion event came first.
    input->MouseMoved(WindowToPixels(x, y));
    _buttonsHeld[static_cast<std::size_t>(button)] = down;
    input->MouseButtonEvent(button, down);
}

void SdlEventTranslator::FingerEvent(std::uint32_t type, std::int64_t device, std::int64_t id, float x, float y) {
    InputState* input = InputState::Current();
    if (input == nullptr) {
        return;
    }
    // SDL's finger id is compared together with its device, and only in slots that are down: a
    // lifted finger leaves its old ids behind in its slot.
    const auto matches = [&](const Finger& f) { return f.Down && f.Device == device && f.Id == id; };
    auto finger = std::find_if(_fingers.begin(), _fingers.end(), matches);
    const Vector2 position = FractionToPixels(x, y);
    if (type == SDL_FINGERDOWN && finger == _fingers.end()) {
        // Takes the lowest free slot. If fingers 0 and 1 are down and 0 lifts, the next finger
        // becomes 0 while the other stays 1.
        finger = std::find_if(_fingers.begin(), _fingers.end(), [](const Finger& f) { return !f.Down; });
        if (finger == _fingers.end()) {
            return; // more fingers than anyone plays with
        }
        *finger = Finger{true, device, id, position};
        input->TouchEvent(static_cast<int>(finger - _fingers.begin()), position, TouchPhase::Began);
        return;
    }
    // This also drops the remaining motion and lift of a finger that ReleaseAll has cancelled, so
    // its touch does not end twice.
    if (finger == _fingers.end()) {
        return; // a finger that went down before the window saw it, or one we had no room for
    }
    const int fingerId = static_cast<int>(finger - _fingers.begin());
    // Kept up to date for ReleaseAll, which has no event to take a position from. A repeated down
    // event for a finger already down changes this and reports nothing.
    finger->Position = position;
    if (type == SDL_FINGERUP) {
        // Frees the slot, and with it the touch id, for the next finger that goes down.
        finger->Down = false;
        input->TouchEvent(fingerId, position, TouchPhase::Ended);
    } else if (type == SDL_FINGERMOTION) {
        input->TouchEvent(fingerId, position, TouchPhase::Moved);
    }
}

Vector2 SdlEventTranslator::WindowToPixels(int x, int y) const {
    const float scaleX = static_cast<float>(_drawableWidth) / static_cast<float>(_windowWidth);
    const float scaleY = static_cast<float>(_drawableHeight) / static_cast<float>(_windowHeight);
    // For a window of 800 by 600 with a drawable of 1600 by 1200 the scale is 2: the point (10, 0)
    // becomes (20, 1199), and y 599 becomes 1199 - 1198 = 1. The result is not clamped, so a mouse
    // position outside the window stays outside the drawable.
    return {static_cast<float>(x) * scaleX, static_cast<float>(_drawableHeight - 1) - static_cast<float>(y) * scaleY};
}

Vector2 SdlEventTranslator::FractionToPixels(float x, float y) const {
    const float fx = std::clamp(x, 0.0f, 1.0f);
    const float fy = std::clamp(y, 0.0f, 1.0f);
    // Fractions run from the first to the last pixel, hence size - 1: in 1920 by 1080, (0.5, 0)
    // gives (959.5, 1079) and y 1 gives 0. Unlike mouse positions, touches are held to the edges
    // by the clamps above.
    return {fx * static_cast<float>(_drawableWidth - 1), (1.0f - fy) * static_cast<float>(_drawableHeight - 1)};
}

} // namespace Engine
