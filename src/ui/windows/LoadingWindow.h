#pragma once

#include "engine/serialization/Forward.h"
#include "ui/windows/Window.h"

namespace Zelt::UI::Windows {

// The window shown while the game starts up and loads its scene.
class LoadingWindow : public Window {
public:
    // Designer-set fields: those of Window.
    static void Describe(Engine::Fields<LoadingWindow>& f);
};

} // namespace Zelt::UI::Windows
