/*
 * Keeps the list of open windows and tells listeners when it turns from empty to filled or back.
 * Window::Open adds an entry, and the window's Closing event or its destruction removes it.
 * Removals end in Refresh, which raises ActiveChanged only when the answer differs from _isActive.
 */
#include "ui/windows/WindowActivity.h"

#include "engine/input/Input.h"
#include "engine/serialization/Fields.h"
#include "ui/windows/Window.h"

namespace Zelt::UI::Windows {

WindowActivity::~WindowActivity() { StopFollowingAll(); }

void WindowActivity::Describe(Engine::Fields<WindowActivity>& f) {
    f.Field("_isCloseWindowForEsc", &WindowActivity::_isCloseWindowForEsc);
}

void WindowActivity::Add(Window& window) {
    if (!_isActive) {
        _isActive = true;
        // Raised before the window is listed: a handler sees IsActive as true but Count still 0.
        _activeChanged.Raise(true);
    }
    _windows.emplace_back(&window);
    window.Closing().Add<&WindowActivity::WindowOnClosing>(this);
}

void WindowActivity::WindowOnClosing(Window& window) {
    // Searches from the newest entry, so for the list A, B, A a closing A loses index 2. The test
    // comes before the decrement, so an empty list is never indexed.
    for (std::size_t i = _windows.size(); i-- > 0;) {
        if (_windows[i].Get() == &window) {
            window.Closing().Remove<&WindowActivity::WindowOnClosing>(this);
            _windows.erase(_windows.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    Refresh();
}

void WindowActivity::CloseLastWindow() {
    if (!_windows.empty()) {
        if (Window* last = _windows.back().Get()) {
            // The entry is not erased here: Close raises Closing, and WindowOnClosing removes it.
            // A locked window raises nothing and so stays.
            last->Close();
        } else {
            _windows.pop_back();
        }
    }
    Refresh();
}

void WindowActivity::Clear() {
    StopFollowingAll();
    Refresh();
}

void WindowActivity::Forget(Window& window) {
    for (std::size_t i = _windows.size(); i-- > 0;) {
        Window* listed = _windows[i].Get();
        // Entries whose window is already gone are swept out on the way.
        if (listed == nullptr || listed == &window) {
            _windows.erase(_windows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Refresh();
}

void WindowActivity::Update() {
    if (_isCloseWindowForEsc && _isActive && Engine::Input::GetKeyDown(Engine::Key::Escape)) {
        CloseLastWindow();
    }
}

// Unlike Clear, this does not refresh, so listeners hear no ActiveChanged during destruction.
void WindowActivity::OnDestroy() { StopFollowingAll(); }

void WindowActivity::Refresh() {
    const bool isActive = !_windows.empty();
    if (isActive != _isActive) {
        _isActive = isActive;
        _activeChanged.Raise(isActive);
    }
}

void WindowActivity::StopFollowingAll() {
    for (const Engine::WeakRef<Window>& window : _windows) {
        if (Window* alive = window.Get()) {
            alive->Closing().Remove<&WindowActivity::WindowOnClosing>(this);
        }
    }
    _windows.clear();
}

} // namespace Zelt::UI::Windows
