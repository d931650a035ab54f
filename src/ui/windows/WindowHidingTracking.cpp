#include "ui/windows/WindowHidingTracking.h"

#include "engine/serialization/Fields.h"
#include "ui/windows/HidingAnimation.h"
#include "ui/windows/Window.h"

namespace Zelt::UI::Windows {

WindowHidingTracking::~WindowHidingTracking() { StopFollowing(); }

void WindowHidingTracking::Describe(Engine::Fields<WindowHidingTracking>& f) {
    f.Field("_currentWindow", &WindowHidingTracking::_currentWindow);
    f.Field("_trackingWindow", &WindowHidingTracking::_trackingWindow);
}

void WindowHidingTracking::OnEnable() {
    if (Window* tracking = _trackingWindow.Get()) {
        tracking->Opening().Add<&WindowHidingTracking::TrackingWindowOnOpening>(this);
        tracking->Closing().Add<&WindowHidingTracking::TrackingWindowOnClosing>(this);
        _followed = tracking;
    }
}

void WindowHidingTracking::OnDisable() { StopFollowing(); }

void WindowHidingTracking::TrackingWindowOnOpening(Window&) {
    Window* current = _currentWindow.Get();
    if (HidingAnimation* hiding = current != nullptr ? current->HidingController() : nullptr) {
        hiding->Hide();
    }
}

void WindowHidingTracking::TrackingWindowOnClosing(Window&) {
    Window* current = _currentWindow.Get();
    if (HidingAnimation* hiding = current != nullptr ? current->HidingController() : nullptr) {
        hiding->Show();
    }
}

void WindowHidingTracking::StopFollowing() {
    if (Window* tracking = _followed.Get()) {
        tracking->Opening().Remove<&WindowHidingTracking::TrackingWindowOnOpening>(this);
        tracking->Closing().Remove<&WindowHidingTracking::TrackingWindowOnClosing>(this);
    }
    _followed.Reset();
}

} // namespace Zelt::UI::Windows
