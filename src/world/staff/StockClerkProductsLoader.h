#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class ProductCapacityTracker;
class ProductState;
} // namespace Game::Core
namespace Game::GameWorld {
class ProductsStorage;
}

namespace Game::GameWorld::Clerks {

class StockClerk;

// The pick-up half of a clerk's work: walk to the rack, then take one product a second until the
// hands are full, or until the store holds as many of the product as its shelves have places.
// Loaded says it is time to carry them to a shelf. With empty hands and no room anywhere, the
// clerk waits at the rack and looks again every second.
//
// Init binds it to the clerk, the rack and the product; the product's state must outlive it or
// be let go with Destroy first.
class StockClerkProductsLoader : public Engine::Component {
public:
    // Designer-set fields: none.
    static void Describe(Engine::Fields<StockClerkProductsLoader>& f);

    Engine::EventSource<>& Loaded() { return _loaded; }
    bool IsInit() const { return _productState != nullptr; }

    void Init(StockClerk& stockClerk, ProductsStorage& productsStorage, Core::ProductState& productState);
    void Load();
    void Destroy();

    void OnDestroy() override { Destroy(); }

private:
    void StockClerkOnLoaded();
    void ArrivedAtStorage();

    Engine::Event<> _loaded;
    Engine::WeakRef<StockClerk> _stockClerk;
    Engine::WeakRef<ProductsStorage> _productsStorage;
    Core::ProductState* _productState = nullptr;
    Core::ProductCapacityTracker* _productCapacityTracker = nullptr;
};

} // namespace Game::GameWorld::Clerks
