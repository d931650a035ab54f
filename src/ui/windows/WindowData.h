#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"

namespace Zelt::UI::Windows {

class Window;

// A window and the button that opens it.
struct WindowData {
    Engine::WeakRef<::Zelt::UI::Windows::Window> Window;
    Engine::WeakRef<Engine::Button> OpenButton;

    static void Describe(Engine::RecordFields<WindowData>& f);
};

} // namespace Zelt::UI::Windows
