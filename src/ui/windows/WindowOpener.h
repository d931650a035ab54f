#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/windows/WindowData.h"

namespace Zelt::UI::Windows {

// Opens windows from buttons: from its creation on, each record's button opens its window.
class WindowOpener : public Engine::Component {
public:
    WindowOpener() = default;
    ~WindowOpener() override;
    WindowOpener(const WindowOpener&) = delete;
    WindowOpener& operator=(const WindowOpener&) = delete;

    // Designer-set fields: _windows.
    static void Describe(Engine::Fields<WindowOpener>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Subscription {
        Engine::WeakRef<Engine::Button> Button;
        Engine::EventHandle Handle;
    };

    void StopListening();

    std::vector<WindowData> _windows;
    std::vector<Subscription> _subscriptions;
};

} // namespace Zelt::UI::Windows
