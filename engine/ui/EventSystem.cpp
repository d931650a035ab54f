/*
 * Feeds mouse and touch input to the enabled canvases from the runtime's BeforeUpdate event.
 * Enabling hooks Process into the current runtime and disabling unhooks it; Process turns input
 * into pointer calls, with ids that keep a finger and the mouse apart. A press also decides the
 * current selection, taken from the control the canvases report as pressed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Touch pointers come after the mouse's 0, so a finger never shares the mouse's press.
int TouchPointerId(int fingerId) { return fingerId + 1; }

bool OverInteractive(Vector2 position) {
    for (Canvas* canvas : Canvas::Enabled()) {
        if (canvas->IsPointerOverInteractive(position)) {
            return true;
        }
    }
    return false;
}

// A handler may enable or disable canvases while the pointer is delivered: the list is read
// afresh at every step instead of through iterators that a change would invalidate.
template <typename F>
void ForEachCanvas(F&& action) {
    for (std::size_t i = 0; i < Canvas::Enabled().size(); ++i) {
        action(*Canvas::Enabled()[i]);
    }
}

} // namespace

// The system enabled last wins; when it is disabled, the latest of those still enabled takes over.
EventSystem* EventSystem::Current() {
    const auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.back();
}

bool EventSystem::IsPointerOverGameObject() const { return OverInteractive(Input::MousePosition()); }

// A finger that is not among the current touches counts as over nothing.
bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (int i = 0, count = Input::TouchCount(); i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.FingerId == fingerId) {
            return OverInteractive(touch.Position);
        }
    }
    return false;
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    // Remembered so that OnDisable unhooks from the same runtime, whichever is current by then.
    _runtime = Runtime::Current();
    if (_runtime != nullptr) {
        _runtime->BeforeUpdate().Add<&EventSystem::RuntimeOnBeforeUpdate>(this);
    }
}

void EventSystem::OnDisable() {
    auto& systems = EnabledSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    if (_runtime != nullptr) {
        _runtime->BeforeUpdate().Remove<&EventSystem::RuntimeOnBeforeUpdate>(this);
        _runtime = nullptr;
    }
}

void EventSystem::OnDestroy() { _currentSelected = nullptr; }

void EventSystem::RuntimeOnBeforeUpdate() { Process(); }

// The press goes to the canvases in turn, and the last one whose pressed handler is a Selectable
// sets the selection. A press that reaches no such control clears it.
void EventSystem::PointerDown(Vector2 position, int pointerId) {
    Node* selected = nullptr;
    ForEachCanvas([&](Canvas& canvas) {
        canvas.PointerDown(position, pointerId);
        if (auto* control = dynamic_cast<Selectable*>(canvas.PressedHandler(pointerId))) {
            selected = &control->GetNode();
        }
    });
    _currentSelected = selected;
}

void EventSystem::Process() {
    const Vector2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        PointerDown(mouse, 0);
    } else {
        // The frame of a press sends no move, since PointerDown already updates hover and position
        // itself.
        ForEachCanvas([&](Canvas& canvas) { canvas.PointerMove(mouse, 0); });
    }
    // Checked separately, so a press and release in one frame arrive in that order and can still
    // click.
    if (Input::GetMouseButtonUp(0)) {
        ForEachCanvas([&](Canvas& canvas) { canvas.PointerUp(mouse, 0); });
    }
    for (int i = 0, count = Input::TouchCount(); i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        const int id = TouchPointerId(touch.FingerId);
        switch (touch.Phase) {
        case TouchPhase::Began:
            PointerDown(touch.Position, id);
            break;
        case TouchPhase::Moved:
            ForEachCanvas([&](Canvas& canvas) { canvas.PointerMove(touch.Position, id); });
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            ForEachCanvas([&](Canvas& canvas) { canvas.PointerUp(touch.Position, id); });
            break;
        }
    }
}

} // namespace Engine
