/*
 * Ties the racks listed in the scene to the product records with the same ids and finds racks by
 * id. Init goes through the list twice, first to check and then to bind, so a bad entry throws
 * while the racks are still unbound. Destroy and the lookup tolerate entries whose rack is gone,
 * which Init refuses.
 */
#include "world/storage/ProductsStorageCollection.h"

#include <string>

#include "engine/serialization/Fields.h"
#include "state/BusinessState.h"
#include "state/ProductStateCollection.h"
#include "world/WorldDataError.h"
#include "world/storage/ProductsStorage.h"

namespace Game::GameWorld {

void ProductsStorageCollection::Describe(Engine::Fields<ProductsStorageCollection>& f) {
    f.Field("_productsStorages", &ProductsStorageCollection::_productsStorages);
}

void ProductsStorageCollection::Init() { Init(Core::BusinessState::Instance()->Products()); }

void ProductsStorageCollection::Init(Core::ProductStateCollection& products) {
    for (std::size_t i = 0; i < _productsStorages.size(); ++i) {
        const ProductsStorage* rack = _productsStorages[i].Get();
        if (rack == nullptr) {
            throw WorldDataError(*this, "_productsStorages", "entry " + std::to_string(i) + " is empty");
        }
        if (products.GetItem(rack->Id()) == nullptr) {
            throw WorldDataError(*rack, "_id", "no product record has the id " + std::to_string(rack->Id()));
        }
    }
    // No null checks are needed here: the pass above has thrown on an empty entry or an unknown
    // id.
    for (const auto& rack : _productsStorages) {
        rack->Init(*products.GetItem(rack->Id()));
    }
}

void ProductsStorageCollection::OnDestroy() { Destroy(); }

void ProductsStorageCollection::Destroy() {
    for (const auto& rack : _productsStorages) {
        if (ProductsStorage* r = rack.Get()) {
            r->Destroy();
        }
    }
}

// Walks the list in order, so with the ids 4, 7, 7 a search for 7 gives the entry at index 1.
ProductsStorage* ProductsStorageCollection::GetProductStorage(int id) const {
    for (const auto& rack : _productsStorages) {
        if (ProductsStorage* r = rack.Get(); r != nullptr && r->Id() == id) {
            return r;
        }
    }
    return nullptr;
}

} // namespace Game::GameWorld
