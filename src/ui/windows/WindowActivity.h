#pragma once

#include <cstddef>
#include <vector>

#include "control/IWindowActivity.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Windows {

class Window;

// The open windows, in the order they were opened. IsActive says whether any is open: player
// movement ignores input and hints wait meanwhile. With _isCloseWindowForEsc, the Escape key
// closes the top window (a locked one stays, and so swallows the key).
//
// A window leaves the list when it starts closing; a window opened twice is listed twice and
// leaves one entry per closing. Handlers that subscribed to a window's Closing before it was
// opened run before it leaves the list, so they still count it.
class WindowActivity : public Common::SingletonBehaviour<WindowActivity>, public Control::IWindowActivity {
public:
    WindowActivity() = default;
    ~WindowActivity() override;
    WindowActivity(const WindowActivity&) = delete;
    WindowActivity& operator=(const WindowActivity&) = delete;

    // Designer-set fields: _isCloseWindowForEsc.
    static void Describe(Engine::Fields<WindowActivity>& f);

    void Add(Window& window);
    // Closes the top window, if any.
    void CloseLastWindow();
    // Forgets every window without closing any.
    void Clear();

    std::size_t Count() const { return _windows.size(); }
    bool IsActive() const override { return _isActive; }
    Engine::EventSource<bool>& ActiveChanged() { return _activeChanged; }

    void Update() override;
    void OnDestroy() override;

private:
    friend class Window;

    // A window being destroyed: every entry of it goes.
    void Forget(Window& window);
    void WindowOnClosing(Window& window);
    void Refresh();
    void StopFollowingAll();

    std::vector<Engine::WeakRef<Window>> _windows;
    bool _isActive = false;
    bool _isCloseWindowForEsc = false;
    Engine::Event<bool> _activeChanged;
};

} // namespace Zelt::UI::Windows
