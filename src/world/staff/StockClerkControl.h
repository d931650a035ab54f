#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class StockClerkState;
}
namespace Game::GameWorld {
class ProductsShelf;
class ProductsStorage;
} // namespace Game::GameWorld

namespace Game::GameWorld::Clerks {

class StockClerk;
class StockClerkProductsLoader;
class StockClerkProductsUnloader;

// One stock clerk of the store: it waits until the clerk is hired, then places the figure at its
// rack and keeps it going between the loader and the unloader for as long as the scene lives.
// Made from a template by the collection, one per clerk.
//
// Init binds it to the clerk's state, which must outlive it or be let go with Destroy first.
class StockClerkControl : public Engine::Component {
public:
    // Designer-set fields: _productsLoader, _productsUnloader.
    static void Describe(Engine::Fields<StockClerkControl>& f);

    StockClerkProductsLoader* Loader() const { return _productsLoader.Get(); }
    StockClerkProductsUnloader* Unloader() const { return _productsUnloader.Get(); }
    Core::StockClerkState* State() const { return _stockClerkState; }
    // The figure once hired.
    StockClerk* Clerk() const { return _stockClerk.Get(); }

    void Init(Core::StockClerkState& stockClerkState, ProductsStorage& productsStorage);
    void AddShelf(ProductsShelf& shelf);
    void Build();
    // Drops the subscriptions; a working clerk stops, and it and what it carries go back to
    // their pools.
    void Destroy();

    void OnDestroy() override { Destroy(); }

private:
    void StockClerkStateOnHireChanged(Core::StockClerkState& state, bool isHire);
    void ProductsLoaderOnLoaded();
    void ProductsUnloaderOnUnloaded();

    Engine::WeakRef<StockClerkProductsLoader> _productsLoader;
    Engine::WeakRef<StockClerkProductsUnloader> _productsUnloader;

    Core::StockClerkState* _stockClerkState = nullptr;
    Engine::WeakRef<ProductsStorage> _productsStorage;
    Engine::WeakRef<StockClerk> _stockClerk;
    bool _isWaitingForHire = false;
    bool _isWorking = false;
};

} // namespace Game::GameWorld::Clerks
