/*
 * Listens to the desk's table while enabled and opens the window on each selection. OnEnable
 * subscribes and OnDisable takes the same subscription back, so the pair must stay matched.
 */
#include "world/handlers/ComputerSelectionHandler.h"

#include "engine/serialization/Fields.h"
#include "ui/windows/Window.h"
#include "world/computer/ComputerTable.h"

namespace Game::Handlers {

void ComputerSelectionHandler::Describe(Engine::Fields<ComputerSelectionHandler>& f) {
    f.Field("_computerTable", &ComputerSelectionHandler::_computerTable);
    f.Field("_shopWindow", &ComputerSelectionHandler::_shopWindow);
}

void ComputerSelectionHandler::OnEnable() {
    if (GameWorld::Computer::ComputerTable* table = _computerTable.Get()) {
        table->Selected().Add<&ComputerSelectionHandler::ComputerTableOnSelected>(this);
        // Kept apart from the designer field, so that OnDisable unsubscribes from the very table
        // subscribed to here, even if _computerTable points elsewhere by then.
        _followedTable = table;
    }
}

void ComputerSelectionHandler::OnDisable() {
    if (GameWorld::Computer::ComputerTable* table = _followedTable.Get()) {
        table->Selected().Remove<&ComputerSelectionHandler::ComputerTableOnSelected>(this);
    }
    _followedTable.Reset();
}

void ComputerSelectionHandler::ComputerTableOnSelected() {
    if (Zelt::UI::Windows::Window* window = _shopWindow.Get()) {
        window->Open();
    }
}

} // namespace Game::Handlers
