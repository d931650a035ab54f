/*
 * Spreads a shelf's products over its places and keeps the product count in step with the saved
 * counter. Adding and loading search from the first place, taking searches from the last, and each
 * success goes through SetCount, which writes the counter. Init links the group to the shelf's
 * state and refills it; Open then publishes the capacity.
 */
#include "world/shelves/ProductPlaceGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "state/ShelfState.h"
#include "world/products/Product.h"
#include "world/products/ProductsCreator.h"
#include "world/shelves/ProductPlace.h"

namespace Game::GameWorld {

void ProductPlaceGroup::Describe(Engine::Fields<ProductPlaceGroup>& f) {
    f.Field("_places", &ProductPlaceGroup::_places);
}

void ProductPlaceGroup::Awake() {
    const auto empty = std::remove_if(_places.begin(), _places.end(),
                                      [](const Engine::WeakRef<ProductPlace>& place) { return !place; });
    // The capacity is the size of the list, so an empty entry would count as a place that can
    // never be filled. The order of the others is kept, as filling depends on it.
    if (empty != _places.end()) {
        Engine::Log::Error("The place group '" + GetNode().Name() +
                           "' has empty entries in _places; they are left out.");
        _places.erase(empty, _places.end());
    }
}

void ProductPlaceGroup::Init(Core::ShelfState& shelfState) {
    _shelfState = &shelfState;
    // Read before the counter is set to 0, because each product loaded below writes the new count
    // over it. With 5 saved and 3 places, three are loaded, the fourth finds no place and is
    // destroyed, and the counter ends at 3.
    const int restore = shelfState.ProductsCounter().Current().Value();
    _productsCount = 0;
    shelfState.ProductsCounter().Current().Set(0);
    ProductsCreator* creator = ProductsCreator::Instance();
    for (int i = 0; i < restore && creator != nullptr; ++i) {
        Product* product = creator->Create(shelfState.Config().ProductId);
        if (product == nullptr) {
            break;
        }
        if (!TryLoadProduct(*product)) {
            product->Destroy();
            break;
        }
    }
}

void ProductPlaceGroup::Open() {
    // Does nothing before Init, as there is no counter to write to yet.
    if (_shelfState != nullptr) {
        _shelfState->ProductsCounter().MaxValue().Set(PlaceCount());
    }
}

ProductPlace* ProductPlaceGroup::FreePlace() const {
    if (!IsFree()) {
        return nullptr;
    }
    for (const Engine::WeakRef<ProductPlace>& place : _places) {
        // The reference is checked again because a place may have been destroyed since Awake.
        if (ProductPlace* p = place.Get(); p != nullptr && !p->IsBusy()) {
            return p;
        }
    }
    return nullptr;
}

bool ProductPlaceGroup::TryAddProduct(Product& product) {
    ProductPlace* place = FreePlace();
    if (place == nullptr || !place->TryAddProduct(product)) {
        return false;
    }
    SetCount(_productsCount + 1);
    return true;
}

bool ProductPlaceGroup::TryLoadProduct(Product& product) {
    ProductPlace* place = FreePlace();
    if (place == nullptr || !place->TryLoadProduct(product)) {
        return false;
    }
    SetCount(_productsCount + 1);
    return true;
}

bool ProductPlaceGroup::TryGetProduct(Product*& product) {
    product = nullptr;
    if (_productsCount == 0) {
        return false;
    }
    // The index is compared before it is lowered, so the unsigned value does not wrap inside the
    // loop: 3 places are visited as 2, 1, 0. With places 0 and 1 busy, 2 is skipped and the
    // product comes from 1.
    for (std::size_t i = _places.size(); i-- > 0;) {
        ProductPlace* place = _places[i].Get();
        if (place != nullptr && place->IsBusy() && place->TryGetProduct(product)) {
            SetCount(_productsCount - 1);
            return true;
        }
    }
    return false;
}

void ProductPlaceGroup::SetCount(int count) {
    _productsCount = count;
    if (_shelfState != nullptr) {
        _shelfState->ProductsCounter().Current().Set(count);
    }
}

} // namespace Game::GameWorld
