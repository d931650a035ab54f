#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld::Buildable {
class Building;
}

namespace Game::GameWorld::Service {
class CashierControlCollection;
}

namespace Game::GameWorld {

class ProductsStorageCollection;
class TotalShelves;

// The store's parts, set up and taken down in one fixed order: the shelves, the storage racks,
// the building, whose sales floor reads the shelves' state, then the cashiers, who stand at the
// building's counters. A store may have no cashier controls (a test scene, say): its counters
// then serve only while the player stands at them.
class World : public Engine::Component {
public:
    ~World() override;

    // Designer-set fields: _building, _totalShelves, _productsStorageCollection,
    // _cashierControlCollection.
    static void Describe(Engine::Fields<World>& f);

    bool IsInit() const { return _isInit; }
    Buildable::Building* GetBuilding() const { return _building.Get(); }
    Service::CashierControlCollection* GetCashierControlCollection() const { return _cashierControlCollection.Get(); }

    // Sets the parts up from the store's live state (BusinessState). A missing part or faulty
    // data throw Engine::SceneFileError naming the node and the field; whatever was set up
    // before is taken down again first.
    void Init();
    // Takes the parts down in the same order.
    void Destroy();

    void OnDestroy() override { Destroy(); }

private:
    void DestroyParts();

    Engine::WeakRef<Buildable::Building> _building;
    Engine::WeakRef<TotalShelves> _totalShelves;
    Engine::WeakRef<ProductsStorageCollection> _productsStorageCollection;
    Engine::WeakRef<Service::CashierControlCollection> _cashierControlCollection;
    bool _isInit = false;
};

} // namespace Game::GameWorld
