#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class ShelfState;
}

namespace Game::GameWorld {

class Product;
class ProductPlace;

// The slots of one shelf, filled in their order and emptied from the last. The number of
// products is written through to the shelf's saved counter at every change.
class ProductPlaceGroup : public Engine::Component {
public:
    // Designer-set fields: _places.
    static void Describe(Engine::Fields<ProductPlaceGroup>& f);

    int PlaceCount() const { return static_cast<int>(_places.size()); }
    int ProductsCount() const { return _productsCount; }

    // Puts back as many new products as the saved counter says (cut at the number of places).
    // The shelf's state and the products creator must outlive the group.
    void Init(Core::ShelfState& shelfState);
    // The places count towards the shelf's capacity from now on.
    void Open();
    bool IsEmpty() const { return _productsCount == 0; }
    bool IsFree() const { return _productsCount < PlaceCount(); }
    // Slides the product into the first free place.
    bool TryAddProduct(Product& product);
    // Puts the product into the first free place at once.
    bool TryLoadProduct(Product& product);
    // From the last busy place.
    bool TryGetProduct(Product*& product);

    void Awake() override;

private:
    ProductPlace* FreePlace() const;
    void SetCount(int count);

    std::vector<Engine::WeakRef<ProductPlace>> _places;
    int _productsCount = 0;
    Core::ShelfState* _shelfState = nullptr;
};

} // namespace Game::GameWorld
