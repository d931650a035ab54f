#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RuntimeService.h"

namespace Engine {

// The keyboard, mouse and touch state of one Runtime, fed by a backend and read through Input.
// Made on first use for Runtime::Current() and owned by that runtime as one of its services, so
// it lives exactly as long as the runtime.
//
// A backend reports events whenever it receives them; they are queued and applied at the
// start of the next frame, before Time advances and before any component runs. So every read
// holds still for a whole frame, and "went down this frame" is true in exactly one frame.
//
// No transition is lost to the frame rate: once a key, a mouse button or a finger has changed
// in a frame, its later events wait for the next frame. A key pressed and released between two
// frames reads down (and held) in the first and up in the second. The mouse is one stream:
// after a button change waits, so do the moves behind it, and a click keeps its position.
// Events that change nothing (a key repeat, a release of a key that is up) are dropped.
//
// Fingers: a touch reads Began in the frame it went down, then Moved or Stationary in each
// later frame (Moved when its position differs from the last frame's), until Ended or
// Canceled, which is seen for one frame; in the frame after, the touch is gone. Touches are
// listed in the order they began.
//
// Once the queues have grown to the busiest frame, applying and reading allocates nothing.
class InputState final : public RuntimeService {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Input;

    // Mouse buttons 0 (left), 1 (right), 2 (middle), 3 and 4 (side); others are never down.
    static constexpr int MouseButtonCount = 5;

    // The state of the running Runtime, made on first use; nullptr without a runtime.
    static InputState* Current();
    // The state of the running Runtime if it has been made; never makes one.
    static InputState* Existing();

    ~InputState() override;
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // Backend side. Key::None and Key::Count are ignored.
    void KeyEvent(Key key, bool down);
    // Screen pixels, origin at the bottom-left corner, y up (a backend whose window has y
    // pointing down reports height - 1 - y).
    void MouseMoved(Vector2 position);
    // Buttons outside 0..MouseButtonCount-1 are ignored.
    void MouseButtonEvent(int button, bool down);
    // Began puts a finger down, Moved (or Stationary) reports its new position, Ended or
    // Canceled lifts it at `position`. A Began for a finger that is down, or any other phase
    // for one that is not, is ignored.
    void TouchEvent(int fingerId, Vector2 position, TouchPhase phase);

    // Reads for the current frame.
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    Vector2 MousePosition() const { return _mousePosition; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Throws ArgumentError when `index` is not below TouchCount().
    const Touch& GetTouch(int index) const;

private:
    struct PassKey {};

    enum class EventKind : std::uint8_t { Key, MouseMove, MouseButton, Touch };

    struct QueuedEvent {
        EventKind Kind;
        bool Down = false;
        TouchPhase Phase = TouchPhase::Began;
        int Code = 0; // the key, the button or the finger
        Vector2 Position;
    };

    // Per-frame flags of a key or a mouse button.
    struct ButtonState {
        bool Held = false;
        bool Down = false;
        bool Up = false;
    };

    struct TouchRecord {
        Touch Current;
        Vector2 FrameStartPosition;
        // The finger's events wait for the next frame after this one.
        bool Deferred = false;
    };

public:
    explicit InputState(PassKey);

private:
    // Applies the queued events; called by the runtime at the start of each frame.
    void BeginFrame();
    void OnFrameStarted() override { BeginFrame(); }
    // True when the event was applied or dropped; false when it must wait for the next frame.
    bool ApplyButton(ButtonState& state, bool down);
    bool ApplyTouch(const QueuedEvent& event);
    TouchRecord* FindTouch(int fingerId);

    std::array<ButtonState, KeyCount> _keys{};
    std::array<bool, KeyCount> _keyDeferred{};
    std::array<ButtonState, MouseButtonCount> _mouseButtons{};
    Vector2 _mousePosition;
    bool _mouseDeferred = false;
    std::vector<TouchRecord> _touches;
    // The events waiting for the next frame: those carried over from the last one, then new ones.
    std::vector<QueuedEvent> _queue;
    // The events being applied; kept only for its capacity.
    std::vector<QueuedEvent> _applying;
};

} // namespace Engine
