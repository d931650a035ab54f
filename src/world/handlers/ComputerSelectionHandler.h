#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld::Computer {
class ComputerTable;
}

namespace Zelt::UI::Windows {
class Window;
}

namespace Game::Handlers {

// Opens a window (the shop) when the player has stood at the computer desk, while enabled.
class ComputerSelectionHandler : public Engine::Component {
public:
    // Designer-set fields: _computerTable, _shopWindow (any window).
    static void Describe(Engine::Fields<ComputerSelectionHandler>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ComputerTableOnSelected();

    Engine::WeakRef<GameWorld::Computer::ComputerTable> _computerTable;
    Engine::WeakRef<Zelt::UI::Windows::Window> _shopWindow;
    Engine::WeakRef<GameWorld::Computer::ComputerTable> _followedTable;
};

} // namespace Game::Handlers
