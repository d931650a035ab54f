#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/input/InputState.h"
#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

// SDL's event type, declared here so that this header does not pull SDL into its users.
union SDL_Event;

namespace Engine {

// Turns SDL events into what the engine understands, with no window of its own (tests feed it
// events they build): keys, mouse and touches go to the running Runtime's InputState (none
// without a runtime); closing the window, minimising and restoring it, and focus changes go
// to Application.
//
// - Keys are mapped by their place on the keyboard (SDL scancodes), so W, A, S and D are the
//   same four keys on every layout. Key repeats are not reported.
// - Mouse positions are converted from SDL's window coordinates (y down) to drawable pixels
//   with the origin at the bottom-left corner, y up. SDL's mouse events made up from touches
//   are dropped: the touch itself is reported.
// - Touches (SDL_FINGER*) are positioned the same way from SDL's 0..1 window fractions. SDL's
//   finger ids are large and device-specific; each finger gets the smallest free small id
//   (0, 1, ...) for as long as it is down, as phones number them.
// - When the window loses the focus or is minimised, every key and mouse button it reported
//   held is released and every touch is cancelled: their ends would go to another window.
class SdlEventTranslator {
public:
    // Fingers beyond this many at once are ignored.
    static constexpr int MaxFingers = 10;

    // The window's size in SDL window coordinates and its drawable size in pixels (larger on
    // high-density screens). Sizes below 1 count as 1.
    void SetGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    void Translate(const SDL_Event& event);
    // Releases every key and mouse button reported held and cancels every touch.
    void ReleaseAll();

    // The engine's key at an SDL scancode; Key::None for keys the engine does not know.
    static Key KeyOfScancode(int scancode);

private:
    struct Finger {
        bool Down = false;
        std::int64_t Device = 0;
        std::int64_t Id = 0;
        Vector2 Position;
    };

    void KeyChanged(int scancode, bool down, bool repeat);
    void MouseMoved(int x, int y);
    void MouseButtonChanged(int sdlButton, int x, int y, bool down);
    void FingerEvent(std::uint32_t type, std::int64_t device, std::int64_t id, float x, float y);
    Vector2 WindowToPixels(int x, int y) const;
    Vector2 FractionToPixels(float x, float y) const;

    int _windowWidth = 1;
    int _windowHeight = 1;
    int _drawableWidth = 1;
    int _drawableHeight = 1;
    std::array<bool, KeyCount> _keysHeld{};
    std::array<bool, InputState::MouseButtonCount> _buttonsHeld{};
    std::array<Finger, MaxFingers> _fingers{};
};

} // namespace Engine
