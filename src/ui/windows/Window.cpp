/*
 * Drives a window through its states by handing each move to the animation on its node. Open and
 * Close set the state and raise the starting event before the animation runs; the animation's
 * callback then sets the final state and raises the finishing event. Raising Closing is also what
 * takes the window off WindowActivity's list, so every way of closing must raise it.
 */
#include "ui/windows/Window.h"

#include "engine/core/Errors.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "ui/windows/HidingAnimation.h"
#include "ui/windows/IWindowAnimation.h"
#include "ui/windows/WindowActivity.h"

namespace Zelt::UI::Windows {

Window::~Window() { StopListening(); }

void Window::Describe(Engine::Fields<Window>& f) {
    f.Field("_ckeckActivity", &Window::_ckeckActivity);
    f.Field("_hidingController", &Window::_hidingController);
    f.Field("_closeButtons", &Window::_closeButtons);
}

void Window::Awake() {
    for (const Engine::WeakRef<Engine::Button>& button : _closeButtons) {
        if (Engine::Button* alive = button.Get()) {
            alive->Clicked().Add<&Window::CloseButtonOnClicked>(this);
            // Only buttons actually subscribed to are kept, so StopListening undoes exactly these
            // subscriptions.
            _listenedButtons.push_back(button);
        }
    }
}

void Window::OnDestroy() {
    StopListening();
    // A window destroyed while listed must not keep the game thinking a window is open.
    if (WindowActivity* activity = _activity.Get()) {
        activity->Forget(*this);
    }
    _activity.Reset();
}

void Window::StopListening() {
    for (const Engine::WeakRef<Engine::Button>& button : _listenedButtons) {
        if (Engine::Button* alive = button.Get()) {
            alive->Clicked().Remove<&Window::CloseButtonOnClicked>(this);
        }
    }
    _listenedButtons.clear();
}

void Window::Open() {
    // Fetched before anything changes: if this throws, the state is untouched and no event has
    // been raised.
    IWindowAnimation& animation = Animation();
    _state = StateWindow::Opening;
    _opening.Raise(*this);
    // The callback may come after the window is destroyed, so it holds a weak reference and then
    // does nothing.
    animation.Open([self = Engine::WeakRef<Window>(this)] {
        if (Window* window = self.Get()) {
            window->AnimationOnOpened();
        }
    });
    // Listing comes after the animation has started, so Opening handlers run while this opening is
    // not yet counted.
    if (_ckeckActivity) {
        if (WindowActivity* activity = WindowActivity::Instance()) {
            _activity = activity;
            activity->Add(*this);
        }
    }
}

void Window::Close() {
    // Checked before the state and events, so a refused close leaves no trace: no Closing event,
    // and the window stays listed.
    if (_isLocked) {
        return;
    }
    IWindowAnimation& animation = Animation();
    _state = StateWindow::Closing;
    _closing.Raise(*this);
    animation.Close([self = Engine::WeakRef<Window>(this)] {
        if (Window* window = self.Get()) {
            window->AnimationOnClosed();
        }
    });
}

void Window::InstanceClose() {
    if (_isLocked) {
        return;
    }
    IWindowAnimation& animation = Animation();
    _state = StateWindow::Closing;
    _closing.Raise(*this);
    // The callback comes at once, so Closed has been raised and the state is Close by the time
    // this returns.
    animation.InstanceClose([self = Engine::WeakRef<Window>(this)] {
        if (Window* window = self.Get()) {
            window->AnimationOnClosed();
        }
    });
}

IWindowAnimation& Window::Animation() {
    // The interface pointer cannot tell when its object dies, so the weak component reference
    // beside it does. Once that is empty, the animation is looked up again, which also allows it
    // to be replaced at run time.
    if (_windowAnimation == nullptr || !_animationComponent) {
        _windowAnimation = GetNode().GetComponent<IWindowAnimation>();
        _animationComponent = dynamic_cast<Engine::Component*>(_windowAnimation);
    }
    if (_windowAnimation == nullptr) {
        throw Engine::InvalidOperationError("The window \"" + GetNode().Name() +
                                            "\" has no window animation on its node");
    }
    return *_windowAnimation;
}

void Window::AnimationOnOpened() {
    _state = StateWindow::Open;
    _opened.Raise(*this);
}

void Window::AnimationOnClosed() {
    _state = StateWindow::Close;
    _closed.Raise(*this);
}

void Window::CloseButtonOnClicked() { Close(); }

} // namespace Zelt::UI::Windows
