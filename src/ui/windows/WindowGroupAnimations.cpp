/*
 * Starts and stops all the animations found on its node along with a window's Opening and Closing
 * events. Awake collects the animations once, so those added later are not run. Without a window
 * they still start in Awake, but nothing here stops them.
 */
#include "ui/windows/WindowGroupAnimations.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "ui/animations/IAnimation.h"
#include "ui/windows/Window.h"

namespace Zelt::UI::Windows {

WindowGroupAnimations::~WindowGroupAnimations() { StopFollowing(); }

void WindowGroupAnimations::Describe(Engine::Fields<WindowGroupAnimations>& f) {
    f.Field("_window", &WindowGroupAnimations::_window);
}

void WindowGroupAnimations::Awake() {
    for (Animations::IAnimation* animation : GetNode().GetComponents<Animations::IAnimation>()) {
        // The component reference is stored to tell whether the animation still exists, since the
        // interface pointer cannot. An entry without one is skipped.
        _animations.push_back({dynamic_cast<Engine::Component*>(animation), animation});
    }
    if (Window* window = _window.Get()) {
        window->Opening().Add<&WindowGroupAnimations::WindowOnOpening>(this);
        window->Closing().Add<&WindowGroupAnimations::WindowOnClosing>(this);
        _followed = window;
    }
    // A window opened after this starts the animations a second time with no stop between, so
    // StartAnimation must cope with being called twice.
    StartAll();
}

void WindowGroupAnimations::OnDestroy() { StopFollowing(); }

void WindowGroupAnimations::WindowOnOpening(Window&) { StartAll(); }

void WindowGroupAnimations::WindowOnClosing(Window&) {
    for (const Entry& entry : _animations) {
        if (entry.Component) {
            entry.Animation->StopAnimation();
        }
    }
}

void WindowGroupAnimations::StartAll() {
    for (const Entry& entry : _animations) {
        if (entry.Component) {
            entry.Animation->StartAnimation();
        }
    }
}

void WindowGroupAnimations::StopFollowing() {
    // Uses the window subscribed to in Awake, not _window, which may have changed since.
    if (Window* window = _followed.Get()) {
        window->Opening().Remove<&WindowGroupAnimations::WindowOnOpening>(this);
        window->Closing().Remove<&WindowGroupAnimations::WindowOnClosing>(this);
    }
    _followed.Reset();
}

} // namespace Zelt::UI::Windows
