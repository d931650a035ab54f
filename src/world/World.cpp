/*
 * Checks the store's required parts, sets them up in order and takes them down again. Init begins
 * with Destroy, so calling it again rebuilds the store. _isInit turns true only once the setup has
 * succeeded, and Destroy does nothing while it is false.
 */
#include "world/World.h"

#include "engine/serialization/Fields.h"
#include "world/WorldDataError.h"
#include "world/building/Building.h"
#include "world/service/CashierControlCollection.h"
#include "world/shelves/TotalShelves.h"
#include "world/storage/ProductsStorageCollection.h"

namespace Game::GameWorld {

World::~World() { Destroy(); }

void World::Describe(Engine::Fields<World>& f) {
    f.Field("_building", &World::_building);
    f.Field("_totalShelves", &World::_totalShelves);
    f.Field("_productsStorageCollection", &World::_productsStorageCollection);
    f.Field("_cashierControlCollection", &World::_cashierControlCollection);
}

void World::Init() {
    Destroy();
    // The required references are all checked before any part is set up, so a missing one throws
    // with nothing to undo.
    if (_totalShelves.Get() == nullptr) {
        throw WorldDataError(*this, "_totalShelves", "names no shelf list");
    }
    if (_productsStorageCollection.Get() == nullptr) {
        throw WorldDataError(*this, "_productsStorageCollection", "names no rack list");
    }
    if (_building.Get() == nullptr) {
        throw WorldDataError(*this, "_building", "names no building");
    }
    try {
        _totalShelves->Init();
        _productsStorageCollection->Init();
        _building->Init();
        if (auto* cashiers = _cashierControlCollection.Get()) {
            cashiers->Init();
        }
    } catch (...) {
        // Called directly because Destroy would return at once with _isInit still false. It also
        // reaches parts whose Init never ran, so their Destroy has to cope with that.
        DestroyParts();
        throw;
    }
    _isInit = true;
}

void World::Destroy() {
    if (!_isInit) {
        return;
    }
    // Cleared before the parts go down, so a repeated call, such as the destructor's after
    // OnDestroy, returns early.
    _isInit = false;
    DestroyParts();
}

void World::DestroyParts() {
    // A part already gone has taken itself down.
    if (auto* shelves = _totalShelves.Get()) {
        shelves->Destroy();
    }
    if (auto* racks = _productsStorageCollection.Get()) {
        racks->Destroy();
    }
    if (auto* building = _building.Get()) {
        building->Destroy();
    }
    if (auto* cashiers = _cashierControlCollection.Get()) {
        cashiers->Destroy();
    }
}

} // namespace Game::GameWorld
