#pragma once

#include <vector>

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/windows/StateWindow.h"

namespace Zelt::UI::Windows {

class HidingAnimation;
class IWindowAnimation;
class WindowActivity;

// A pop-up screen: opens and closes through the one IWindowAnimation on its node, telling
// Opening, Opened, Closing and Closed with itself as the argument. An opened window joins
// WindowActivity's list of open windows (unless _ckeckActivity is off), which Escape closes from
// the top. A locked window refuses to close, whoever asks: its buttons, Escape or code.
//
// Open does not look at the state: a window may be opened again while open, and is then listed
// twice. Subclasses extend Awake (the creation step) and then call Window::Awake, and may
// extend Open and Close; close buttons and Escape call the virtual Close.
class Window : public Engine::Component {
public:
    Window() = default;
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Designer-set fields: _ckeckActivity, _hidingController, _closeButtons.
    static void Describe(Engine::Fields<Window>& f);

    // Makes every close button close the window.
    void Awake() override;
    void OnDestroy() override;

    // Throw InvalidOperationError when the window's node has no IWindowAnimation.
    virtual void Open();
    virtual void Close();
    // Closes without an animation.
    virtual void InstanceClose();

    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }
    StateWindow State() const { return _state; }
    // What fades the window out while another one sits on top of it; may be null.
    HidingAnimation* HidingController() const { return _hidingController.Get(); }

    Engine::EventSource<Window&>& Opening() { return _opening; }
    Engine::EventSource<Window&>& Opened() { return _opened; }
    Engine::EventSource<Window&>& Closing() { return _closing; }
    Engine::EventSource<Window&>& Closed() { return _closed; }

private:
    IWindowAnimation& Animation();
    void AnimationOnOpened();
    void AnimationOnClosed();
    void CloseButtonOnClicked();
    void StopListening();

    bool _ckeckActivity = true;
    Engine::WeakRef<HidingAnimation> _hidingController;
    std::vector<Engine::WeakRef<Engine::Button>> _closeButtons;
    // The buttons subscribed to in Awake, so that OnDestroy leaves those even if the field changed.
    std::vector<Engine::WeakRef<Engine::Button>> _listenedButtons;

    Engine::Event<Window&> _opening;
    Engine::Event<Window&> _opened;
    Engine::Event<Window&> _closing;
    Engine::Event<Window&> _closed;

    bool _isLocked = false;
    StateWindow _state = StateWindow::Close;
    IWindowAnimation* _windowAnimation = nullptr;
    Engine::WeakRef<Engine::Component> _animationComponent;
    // The activity the window was last listed with, told when the window is destroyed.
    Engine::WeakRef<WindowActivity> _activity;
};

} // namespace Zelt::UI::Windows
