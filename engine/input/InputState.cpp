/*
 * Turns input events from a backend into state that holds still for a whole frame. The event
 * methods do no more than check and append to _queue; BeginFrame clears the last frame's
 * transitions, replays the queue through ApplyButton and ApplyTouch, and the getters read what
 * that leaves. An event that must wait goes back into _queue. A deferral flag per key, per finger
 * and for the mouse as a whole then holds back what follows it, so the order within each stream is
 * kept.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

bool IsLifted(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Key::None has the value 0 and is refused, so entry 0 of the key arrays stays unused. KeyEvent
// checks this before queuing, which lets BeginFrame index the arrays by event.Code without a test
// of its own.
bool IsKey(Key key) { return key != Key::None && static_cast<std::size_t>(key) < KeyCount; }

bool IsButton(int button) { return button >= 0 && button < InputState::MouseButtonCount; }

} // namespace

InputState::InputState(PassKey) {
    _touches.reserve(16);
    _queue.reserve(64);
    _applying.reserve(64);
}

InputState::~InputState() = default;

InputState* InputState::Current() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (InputState* state = runtime->FindService<InputState>()) {
        return state;
    }
    // make_unique needs a public constructor; the private PassKey marks that constructor as meant
    // for this class.
    return &runtime->AddService(std::make_unique<InputState>(PassKey{}));
}

InputState* InputState::Existing() {
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->FindService<InputState>() : nullptr;
}

void InputState::KeyEvent(Key key, bool down) {
    if (IsKey(key)) {
        _queue.push_back({EventKind::Key, down, TouchPhase::Began, static_cast<int>(key), {}});
    }
}

void InputState::MouseMoved(Vector2 position) {
    _queue.push_back({EventKind::MouseMove, false, TouchPhase::Began, 0, position});
}

void InputState::MouseButtonEvent(int button, bool down) {
    if (IsButton(button)) {
        _queue.push_back({EventKind::MouseButton, down, TouchPhase::Began, button, {}});
    }
}

void InputState::TouchEvent(int fingerId, Vector2 position, TouchPhase phase) {
    _queue.push_back({EventKind::Touch, false, phase, fingerId, position});
}

bool InputState::GetKey(Key key) const { return IsKey(key) && _keys[static_cast<std::size_t>(key)].Held; }

bool InputState::GetKeyDown(Key key) const { return IsKey(key) && _keys[static_cast<std::size_t>(key)].Down; }

bool InputState::GetKeyUp(Key key) const { return IsKey(key) && _keys[static_cast<std::size_t>(key)].Up; }

bool InputState::GetMouseButton(int button) const {
    return IsButton(button) && _mouseButtons[static_cast<std::size_t>(button)].Held;
}

bool InputState::GetMouseButtonDown(int button) const {
    return IsButton(button) && _mouseButtons[static_cast<std::size_t>(button)].Down;
}

bool InputState::GetMouseButtonUp(int button) const {
    return IsButton(button) && _mouseButtons[static_cast<std::size_t>(button)].Up;
}

// The reference points into _touches, so the next BeginFrame may change, move or remove what it
// shows. Copy the Touch to keep it longer.
const Touch& InputState::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw ArgumentError("The touch index is out of range.");
    }
    return _touches[static_cast<std::size_t>(index)].Current;
}

void InputState::BeginFrame() {
    // A lifted touch has had its one visible frame. It goes before the replay, so a waiting Began
    // for the same finger finds no record and starts a new touch.
    std::erase_if(_touches, [](const TouchRecord& record) { return IsLifted(record.Current.Phase); });
    for (TouchRecord& record : _touches) {
        record.FrameStartPosition = record.Current.Position;
        record.Current.DeltaPosition = Vector2::Zero();
        record.Current.Phase = TouchPhase::Stationary;
        record.Deferred = false;
    }
    for (ButtonState& state : _keys) {
        state.Down = state.Up = false;
    }
    for (ButtonState& state : _mouseButtons) {
        state.Down = state.Up = false;
    }
    _keyDeferred.fill(false);
    _mouseDeferred = false;

    // What waits is queued again in order, ahead of the events the backend adds from now on.
    std::swap(_applying, _queue);
    // _applying was empty before the swap, so _queue is empty now. Deferred events are pushed
    // there and not into the vector being walked, which would invalidate the iteration.
    for (const QueuedEvent& event : _applying) {
        bool applied = true;
        switch (event.Kind) {
        case EventKind::Key: {
            const auto index = static_cast<std::size_t>(event.Code);
            // For press, release, press of one key between two frames, the first press applies,
            // the release waits and sets the flag, and the second press waits because of the flag.
            // Without it the second press would find the key still held and be dropped as a
            // repeat. The release then shows in the second frame and the second press in the
            // third.
            applied = !_keyDeferred[index] && ApplyButton(_keys[index], event.Down);
            _keyDeferred[index] = !applied;
            break;
        }
        case EventKind::MouseMove:
            applied = !_mouseDeferred;
            if (applied) {
                _mousePosition = event.Position;
            }
            break;
        case EventKind::MouseButton:
            // One flag serves all buttons and the pointer: after press, move, release, move in one
            // batch, the press and the first move apply, while the release and the last move wait
            // together.
            applied = !_mouseDeferred && ApplyButton(_mouseButtons[static_cast<std::size_t>(event.Code)], event.Down);
            _mouseDeferred = !applied;
            break;
        case EventKind::Touch:
            applied = ApplyTouch(event);
            break;
        }
        if (!applied) {
            _queue.push_back(event);
        }
    }
    _applying.clear();
}

bool InputState::ApplyButton(ButtonState& state, bool down) {
    if (state.Held == down) {
        return true; // a repeat, or a release of a key that is up: nothing to show
    }
    if (state.Down || state.Up) {
        return false; // already changed this frame: the change would go unseen
    }
    state.Held = down;
    (down ? state.Down : state.Up) = true;
    return true;
}

bool InputState::ApplyTouch(const QueuedEvent& event) {
    TouchRecord* record = FindTouch(event.Code);
    if (record != nullptr && record->Deferred) {
        return false;
    }
    Touch* touch = record != nullptr ? &record->Current : nullptr;
    switch (event.Phase) {
    case TouchPhase::Began:
        if (touch == nullptr) {
            _touches.push_back(
                {{event.Code, event.Position, Vector2::Zero(), TouchPhase::Began}, event.Position, false});
        } else if (IsLifted(touch->Phase)) {
            // The same finger down again: the lift is shown first, the new touch next frame.
            record->Deferred = true;
            return false;
        }
        return true;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (touch == nullptr || IsLifted(touch->Phase)) {
            return true;
        }
        touch->Position = event.Position;
        // The offset is taken from the start of the frame, not from the previous event: a finger
        // at x 10 that reports 12 and then 15 gets a delta of 5, and one that returns to 10 reads
        // Stationary. A touch that began this frame takes the new position but keeps Began and a
        // zero delta.
        if (touch->Phase != TouchPhase::Began) {
            touch->DeltaPosition = event.Position - record->FrameStartPosition;
            touch->Phase = event.Position == record->FrameStartPosition ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (touch == nullptr || IsLifted(touch->Phase)) {
            return true;
        }
        if (touch->Phase == TouchPhase::Began) {
            // Lifted in the frame it went down: Began is shown first, the lift next frame.
            record->Deferred = true;
            return false;
        }
        touch->Position = event.Position;
        touch->DeltaPosition = event.Position - record->FrameStartPosition;
        touch->Phase = event.Phase;
        return true;
    }
    return true;
}

InputState::TouchRecord* InputState::FindTouch(int fingerId) {
    for (TouchRecord& record : _touches) {
        if (record.Current.FingerId == fingerId) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace Engine
