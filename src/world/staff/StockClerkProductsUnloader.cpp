#include "world/staff/StockClerkProductsUnloader.h"

#include "common/extensions/ListExtension.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "state/ShelfState.h"
#include "state/saving/SavingGame.h"
#include "visitors/common/VisitorMovement.h"
#include "world/player/PortableStorage.h"
#include "world/products/Product.h"
#include "world/shelves/ProductsShelf.h"
#include "world/staff/StockClerk.h"

namespace Game::GameWorld::Clerks {

void StockClerkProductsUnloader::Describe(Engine::Fields<StockClerkProductsUnloader>& /*f*/) {}

void StockClerkProductsUnloader::Init(StockClerk& stockClerk) {
    Destroy();
    _stockClerk = &stockClerk;
    stockClerk.Unloaded().Add<&StockClerkProductsUnloader::StockClerkOnUnloaded>(this);
}

void StockClerkProductsUnloader::AddShelf(ProductsShelf& shelf) { _shelves.emplace_back(&shelf); }

void StockClerkProductsUnloader::Destroy() {
    if (StockClerk* clerk = _stockClerk.Get()) {
        clerk->Unloaded().Remove<&StockClerkProductsUnloader::StockClerkOnUnloaded>(this);
    }
    _stockClerk.Reset();
    _currentShelf.Reset();
}

bool StockClerkProductsUnloader::IsOpenAndFree(const ProductsShelf& shelf) {
    // A closed shelf's places are empty but not on sale yet.
    return shelf.IsInit() && shelf.State().IsOpen() && shelf.IsFree();
}

void StockClerkProductsUnloader::Unload() {
    StockClerk* clerk = _stockClerk.Get();
    if (clerk == nullptr) {
        return;
    }
    if (clerk->Storage()->IsEmpty()) {
        _unloaded.Raise();
        return;
    }
    // Shuffled, so that the clerks of one product spread over its shelves.
    Zelt::Common::Extensions::Shuffle(_shelves);
    ProductsShelf* chosen = nullptr;
    for (const auto& shelf : _shelves) {
        if (ProductsShelf* s = shelf.Get(); s != nullptr && IsOpenAndFree(*s)) {
            chosen = s;
            break;
        }
    }
    if (chosen != nullptr) {
        _currentShelf = chosen;
    } else if (_currentShelf.Get() == nullptr && !_shelves.empty()) {
        _currentShelf = _shelves.front();
    }
    const ProductsShelf* shelf = _currentShelf.Get();
    if (shelf == nullptr || shelf->StaffUnloadPoint() == nullptr) {
        return;
    }
    // Owned by this unloader: one destroyed while the clerk walks is never called back.
    clerk->Movement()->Move(shelf->StaffUnloadPoint()->Position(),
                            Visitors::Common::OwnedCallback(*this, [this] { ArrivedAtShelf(); }));
}

void StockClerkProductsUnloader::ArrivedAtShelf() {
    if (StockClerk* clerk = _stockClerk.Get()) {
        clerk->Unload();
    }
}

void StockClerkProductsUnloader::StockClerkOnUnloaded() {
    if (auto* saving = Core::SavingGame::Instance()) {
        saving->Save(false);
    }
    StockClerk* clerk = _stockClerk.Get();
    ProductsShelf* shelf = _currentShelf.Get();
    if (shelf != nullptr && IsOpenAndFree(*shelf)) {
        Product* product = nullptr;
        if (!clerk->Storage()->TryGetProduct(product)) {
            _unloaded.Raise();
            return;
        }
        if (shelf->TryAddProduct(*product)) {
            clerk->Unload();
            return;
        }
        // The shelf said it had room and took nothing: the product goes, and with it its count
        // among the products carried about (taking it from the hands did that).
        product->Destroy();
    }
    Unload();
}

} // namespace Game::GameWorld::Clerks
