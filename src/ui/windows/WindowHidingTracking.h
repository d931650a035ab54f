#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Windows {

class Window;

// Fades the current window out while the tracking window is open on top of it: the current
// window's hiding controller hides it when the tracking window starts opening and shows it
// when that one starts closing. Active while enabled.
class WindowHidingTracking : public Engine::Component {
public:
    WindowHidingTracking() = default;
    ~WindowHidingTracking() override;
    WindowHidingTracking(const WindowHidingTracking&) = delete;
    WindowHidingTracking& operator=(const WindowHidingTracking&) = delete;

    // Designer-set fields: _currentWindow, _trackingWindow.
    static void Describe(Engine::Fields<WindowHidingTracking>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TrackingWindowOnOpening(Window& window);
    void TrackingWindowOnClosing(Window& window);
    void StopFollowing();

    Engine::WeakRef<Window> _currentWindow;
    Engine::WeakRef<Window> _trackingWindow;
    Engine::WeakRef<Window> _followed;
};

} // namespace Zelt::UI::Windows
