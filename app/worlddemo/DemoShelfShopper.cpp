/*
 * Empties shelves at a steady pace by taking one product per interval, searching onward from a
 * random shelf.
 */
#include "worlddemo/DemoShelfShopper.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"
#include "state/ShelfState.h"
#include "world/products/Product.h"
#include "world/shelves/ProductsShelf.h"
#include "world/shelves/TotalShelves.h"

namespace WorldDemo {

void DemoShelfShopper::Describe(Engine::Fields<DemoShelfShopper>& f) {
    f.Field("_shelves", &DemoShelfShopper::_shelves);
    f.Field("_interval", &DemoShelfShopper::_interval);
}

void DemoShelfShopper::Update() {
    Game::GameWorld::TotalShelves* shelves = _shelves.Get();
    _waited += Engine::Time::DeltaTime();
    // Time keeps adding up while there are no shelves, so a product may go in the first frame that
    // has some.
    if (shelves == nullptr || _waited < _interval || shelves->Count() == 0) {
        return;
    }
    // Reset before the search, so a round that finds nothing also waits a full interval.
    _waited = 0.0f;
    // Start at a random shelf and take from the first one after it that has something.
    const int first = Engine::Random::Shared().Range(0, shelves->Count());
    for (int i = 0; i < shelves->Count(); ++i) {
        // The index wraps: with 4 shelves and first at 3, the order is 3, 0, 1, 2.
        Game::GameWorld::ProductsShelf& shelf = shelves->At((first + i) % shelves->Count());
        Game::GameWorld::Product* product = nullptr;
        // The product is asked for last, so none is taken from a closed shelf.
        if (shelf.IsInit() && shelf.State().IsOpen() && shelf.TryGetProduct(product)) {
            product->DestroyWithAnimation();
            return;
        }
    }
}

} // namespace WorldDemo
