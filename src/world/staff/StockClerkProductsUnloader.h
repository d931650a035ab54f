#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld {
class ProductsShelf;
}

namespace Game::GameWorld::Clerks {

class StockClerk;

// The put-down half of a clerk's work: choose an open shelf of the product with room, walk there
// and lay the carried products down one every 0.2 s, asking for a save after each. A shelf that
// fills up meanwhile sends the clerk on to another; when none has room the clerk stays at the
// last one and tries again every 0.2 s, keeping what it carries. Unloaded says the hands are
// empty: back to the rack.
class StockClerkProductsUnloader : public Engine::Component {
public:
    // Designer-set fields: none.
    static void Describe(Engine::Fields<StockClerkProductsUnloader>& f);

    Engine::EventSource<>& Unloaded() { return _unloaded; }
    bool IsInit() const { return _stockClerk.IsSet(); }
    ProductsShelf* CurrentShelf() const { return _currentShelf.Get(); }
    int ShelfCount() const { return static_cast<int>(_shelves.size()); }

    void Init(StockClerk& stockClerk);
    // The shelves this clerk stocks; the list keeps room for them, so shuffling it allocates nothing.
    void AddShelf(ProductsShelf& shelf);
    void Unload();
    void Destroy();

    void OnDestroy() override { Destroy(); }

private:
    void StockClerkOnUnloaded();
    void ArrivedAtShelf();
    static bool IsOpenAndFree(const ProductsShelf& shelf);

    Engine::Event<> _unloaded;
    Engine::WeakRef<StockClerk> _stockClerk;
    std::vector<Engine::WeakRef<ProductsShelf>> _shelves;
    Engine::WeakRef<ProductsShelf> _currentShelf;
};

} // namespace Game::GameWorld::Clerks
