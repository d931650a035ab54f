#pragma once

#include "engine/scene/Routine.h"
#include "engine/serialization/Forward.h"
#include "ui/windows/Window.h"

namespace Zelt::UI::Windows {

// A window that blocks the screen while something is under way (an advertisement loading) and
// closes itself after at most 5 seconds of game time, so the player is never stuck behind it.
class BlockWindow : public Window {
public:
    static constexpr float MaxShowSeconds = 5.0f;

    // Designer-set fields: those of Window.
    static void Describe(Engine::Fields<BlockWindow>& f);

    void Open() override;
    // Stops the wait, then closes.
    void Close() override;

private:
    Engine::Routine CloseLater();

    Engine::RoutineHandle _wait;
};

} // namespace Zelt::UI::Windows
