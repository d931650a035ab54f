/*
 * Runs the pick-up as a loop driven by the clerk's Loaded event. Load sends the clerk to the rack,
 * arrival calls the clerk's own Load, and each Loaded event then comes back to StockClerkOnLoaded.
 * That handler either asks the clerk for another round or raises this loader's own event, which
 * ends the loop.
 */
#include "world/staff/StockClerkProductsLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "state/ProductCapacityTracker.h"
#include "state/ProductState.h"
#include "visitors/common/VisitorMovement.h"
#include "world/player/PortableStorage.h"
#include "world/products/Product.h"
#include "world/products/ProductsCreator.h"
#include "world/staff/StockClerk.h"
#include "world/storage/ProductsStorage.h"

namespace Game::GameWorld::Clerks {

void StockClerkProductsLoader::Describe(Engine::Fields<StockClerkProductsLoader>& /*f*/) {}

void StockClerkProductsLoader::Init(StockClerk& stockClerk, ProductsStorage& productsStorage,
                                    Core::ProductState& productState) {
    // Unsubscribes from the clerk of an earlier Init, so the handler is never registered twice.
    Destroy();
    _stockClerk = &stockClerk;
    _productsStorage = &productsStorage;
    _productState = &productState;
    _productCapacityTracker = &productState.CapacityTracker();
    stockClerk.Loaded().Add<&StockClerkProductsLoader::StockClerkOnLoaded>(this);
}

void StockClerkProductsLoader::Destroy() {
    if (StockClerk* clerk = _stockClerk.Get()) {
        clerk->Loaded().Remove<&StockClerkProductsLoader::StockClerkOnLoaded>(this);
    }
    _stockClerk.Reset();
    _productsStorage.Reset();
    _productState = nullptr;
    _productCapacityTracker = nullptr;
}

void StockClerkProductsLoader::Load() {
    StockClerk* clerk = _stockClerk.Get();
    const ProductsStorage* storage = _productsStorage.Get();
    if (clerk == nullptr || storage == nullptr || storage->StaffLoadPoint() == nullptr) {
        return;
    }
    // Owned by this loader: a loader destroyed while the clerk walks is never called back.
    clerk->Movement()->Move(storage->StaffLoadPoint()->Position(),
                            Visitors::Common::OwnedCallback(*this, [this] { ArrivedAtStorage(); }));
}

void StockClerkProductsLoader::ArrivedAtStorage() {
    if (StockClerk* clerk = _stockClerk.Get()) {
        clerk->Load();
    }
}

void StockClerkProductsLoader::StockClerkOnLoaded() {
    StockClerk* clerk = _stockClerk.Get();
    PortableStorage& hands = *clerk->Storage();
    // Tested before the hands: with 2 products carried and no place left, the clerk leaves with
    // those 2 instead of filling up.
    if (_productCapacityTracker->IsFull()) {
        // Every shelf place of the product is taken, counting what is carried about.
        if (hands.IsEmpty()) {
            clerk->Load();
        } else {
            _loaded.Raise();
        }
        return;
    }
    if (hands.IsFull()) {
        _loaded.Raise();
        return;
    }
    ProductsCreator* creator = ProductsCreator::Instance();
    // Without a creator, or without a product from it, the error is logged and the round adds
    // nothing, but the loop goes on.
    Product* product = creator != nullptr ? creator->Create(_productState->Id()) : nullptr;
    if (product != nullptr) {
        hands.AddProduct(*product);
    } else {
        Engine::Log::Error("The stock clerk loader '" + GetNode().Name() + "' has no product look for the id " +
                           std::to_string(_productState->Id()) + ".");
    }
    // Starts the next round; without it no further Loaded event would follow. With room for 3,
    // three rounds add a product and the fourth finds the hands full.
    clerk->Load();
}

} // namespace Game::GameWorld::Clerks
