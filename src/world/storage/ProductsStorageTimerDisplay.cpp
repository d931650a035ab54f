/*
 * Plugs a rack into the inherited timer bar by handing the rack itself over as the timer to show.
 */
#include "world/storage/ProductsStorageTimerDisplay.h"

#include "engine/serialization/Fields.h"
#include "world/storage/ProductsStorage.h"

namespace Game::GameWorld {

void ProductsStorageTimerDisplay::Describe(Engine::Fields<ProductsStorageTimerDisplay>& f) {
    f.Include<Zelt::Time::Timer::UI::TemporaryTimerDisplay>();
    f.Field("_productsStorage", &ProductsStorageTimerDisplay::_productsStorage);
}

// Null while no rack is set or once it is gone.
Zelt::Time::Timer::ITemporary* ProductsStorageTimerDisplay::_temporary() const { return _productsStorage.Get(); }

} // namespace Game::GameWorld
