/*
 * Limits how long a window stays open by running a timed routine beside it. Open restarts the wait
 * and Close cancels it.
 */
#include "ui/windows/BlockWindow.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Windows {

void BlockWindow::Describe(Engine::Fields<BlockWindow>& f) { f.Include<Window>(); }

void BlockWindow::Open() {
    Window::Open();
    // Opening again starts the 5 seconds again.
    StopRoutine(_wait);
    _wait = StartRoutine(CloseLater());
}

void BlockWindow::Close() {
    if (_wait) {
        StopRoutine(_wait);
        _wait = {};
    }
    Window::Close();
}

Engine::Routine BlockWindow::CloseLater() {
    co_await Engine::WaitSeconds{MaxShowSeconds};
    // Cleared first, so that Close does not stop the very routine it is being called from.
    _wait = {};
    Close();
}

} // namespace Zelt::UI::Windows
