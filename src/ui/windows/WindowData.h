#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Button;
template <typename R>
class RecordFields;
} // namespace Engine

namespace Zelt::UI::Windows {

class Window;

// A window and the button that opens it.
struct WindowData {
    Engine::WeakRef<::Zelt::UI::Windows::Window> Window;
    Engine::WeakRef<Engine::Button> OpenButton;

    static void Describe(Engine::RecordFields<WindowData>& f);
};

} // namespace Zelt::UI::Windows
