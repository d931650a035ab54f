#include "ui/windows/WindowOpener.h"

#include "engine/serialization/Fields.h"
#include "engine/ui/Button.h"
#include "ui/windows/Window.h"

namespace Zelt::UI::Windows {

void WindowData::Describe(Engine::RecordFields<WindowData>& f) {
    f.Field("Window", &WindowData::Window).Field("OpenButton", &WindowData::OpenButton);
}

WindowOpener::~WindowOpener() { StopListening(); }

void WindowOpener::Describe(Engine::Fields<WindowOpener>& f) { f.Field("_windows", &WindowOpener::_windows); }

void WindowOpener::Awake() {
    for (const WindowData& data : _windows) {
        Engine::Button* button = data.OpenButton.Get();
        if (button == nullptr || !data.Window) {
            continue;
        }
        Engine::EventHandle handle = button->Clicked().Add([window = data.Window] {
            if (Window* alive = window.Get()) {
                alive->Open();
            }
        });
        _subscriptions.push_back({button, handle});
    }
}

void WindowOpener::OnDestroy() { StopListening(); }

void WindowOpener::StopListening() {
    for (const Subscription& subscription : _subscriptions) {
        if (Engine::Button* button = subscription.Button.Get()) {
            button->Clicked().Remove(subscription.Handle);
        }
    }
    _subscriptions.clear();
}

} // namespace Zelt::UI::Windows
