/*
 * Puts a hired clerk to work and keeps it going round. Init binds the state and storage, then
 * Build either waits for the hire or takes a figure and starts the loader. From there the loader's
 * Loaded event starts the unloader, and the unloader's Unloaded event starts the loader again.
 * Destroy breaks this cycle, returns the figure and clears the bindings, so Init is needed before
 * another Build.
 */
#include "world/staff/StockClerkControl.h"

#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "state/StockClerkState.h"
#include "world/staff/StockClerk.h"
#include "world/staff/StockClerkProductsLoader.h"
#include "world/staff/StockClerkProductsUnloader.h"
#include "world/staff/StockClerksCreator.h"
#include "world/storage/ProductsStorage.h"

namespace Game::GameWorld::Clerks {

void StockClerkControl::Describe(Engine::Fields<StockClerkControl>& f) {
    f.Field("_productsLoader", &StockClerkControl::_productsLoader);
    f.Field("_productsUnloader", &StockClerkControl::_productsUnloader);
}

void StockClerkControl::Init(Core::StockClerkState& stockClerkState, ProductsStorage& productsStorage) {
    // Lets go of any earlier binding first, while _stockClerkState still points to the state whose
    // handler has to be removed.
    Destroy();
    _stockClerkState = &stockClerkState;
    _productsStorage = &productsStorage;
}

void StockClerkControl::AddShelf(ProductsShelf& shelf) {
    if (StockClerkProductsUnloader* unloader = _productsUnloader.Get()) {
        unloader->AddShelf(shelf);
    }
}

void StockClerkControl::Build() {
    // Build can be called repeatedly: it does nothing before Init or while a clerk is already
    // working.
    if (_stockClerkState == nullptr || _isWorking) {
        return;
    }
    if (!_stockClerkState->IsHire()) {
        // The flag keeps repeated Build calls from adding the hire handler more than once.
        if (!_isWaitingForHire) {
            _stockClerkState->HireChanged().Add<&StockClerkControl::StockClerkStateOnHireChanged>(this);
            _isWaitingForHire = true;
        }
        return;
    }
    StockClerksCreator* creator = StockClerksCreator::Instance();
    ProductsStorage* storage = _productsStorage.Get();
    StockClerkProductsLoader* loader = _productsLoader.Get();
    StockClerkProductsUnloader* unloader = _productsUnloader.Get();
    // The collection checks all of these before it builds; a piece removed since leaves the
    // clerk at home.
    if (creator == nullptr || storage == nullptr || storage->StaffLoadPoint() == nullptr || loader == nullptr ||
        unloader == nullptr) {
        Engine::Log::Error("The stock clerk control '" + GetNode().Name() + "' cannot place its clerk.");
        // Nothing has been created or attached at this point and _isWorking is still false, so a
        // later Build can try again.
        return;
    }
    StockClerk& clerk = creator->Create(*storage->StaffLoadPoint());
    _stockClerk = &clerk;
    loader->Init(clerk, *storage, _stockClerkState->ProductState());
    unloader->Init(clerk);
    // Both handlers are attached and _isWorking is set before the first Load, so a load that ended
    // at once would still pass on to the unloader, and Destroy would know what to undo.
    loader->Loaded().Add<&StockClerkControl::ProductsLoaderOnLoaded>(this);
    unloader->Unloaded().Add<&StockClerkControl::ProductsUnloaderOnUnloaded>(this);
    _isWorking = true;
    loader->Load();
}

void StockClerkControl::StockClerkStateOnHireChanged(Core::StockClerkState& state, bool isHire) {
    if (!isHire) {
        return;
    }
    // Hiring happens once: stop listening in the handler itself.
    state.HireChanged().Remove<&StockClerkControl::StockClerkStateOnHireChanged>(this);
    // Cleared before Build, which tests IsHire again and could then wait anew if it were still
    // false.
    _isWaitingForHire = false;
    Build();
}

void StockClerkControl::ProductsLoaderOnLoaded() {
    if (StockClerkProductsUnloader* unloader = _productsUnloader.Get()) {
        unloader->Unload();
    }
}

void StockClerkControl::ProductsUnloaderOnUnloaded() {
    if (StockClerkProductsLoader* loader = _productsLoader.Get()) {
        loader->Load();
    }
}

void StockClerkControl::Destroy() {
    // The handler is on the state only while waiting, and it must go before the pointer is cleared
    // below.
    if (_isWaitingForHire && _stockClerkState != nullptr) {
        _stockClerkState->HireChanged().Remove<&StockClerkControl::StockClerkStateOnHireChanged>(this);
    }
    _isWaitingForHire = false;
    if (_isWorking) {
        if (StockClerkProductsLoader* loader = _productsLoader.Get()) {
            // Each handler is removed before its piece is destroyed, so an event raised during the
            // teardown could not start the other half of the cycle.
            loader->Loaded().Remove<&StockClerkControl::ProductsLoaderOnLoaded>(this);
            loader->Destroy();
        }
        if (StockClerkProductsUnloader* unloader = _productsUnloader.Get()) {
            unloader->Unloaded().Remove<&StockClerkControl::ProductsUnloaderOnUnloaded>(this);
            unloader->Destroy();
        }
        _isWorking = false;
    }
    // The clerk may already be gone or about to be destroyed with its scene; then it is not sent
    // to the pool. Otherwise Dismiss comes before Despawn, so the figure goes back without
    // products or running timers.
    if (StockClerk* clerk = _stockClerk.Get(); clerk != nullptr && !clerk->GetNode().IsDestroyRequested()) {
        clerk->Dismiss();
        Engine::ObjectPool::Despawn(clerk->GetNode());
    }
    _stockClerk.Reset();
    _stockClerkState = nullptr;
    _productsStorage.Reset();
}

} // namespace Game::GameWorld::Clerks
