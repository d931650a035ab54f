#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class ProductStateCollection;
}

namespace Game::GameWorld {

class ProductsStorage;

// The storage racks of the store, one per product kind.
class ProductsStorageCollection : public Engine::Component {
public:
    // Designer-set fields: _productsStorages.
    static void Describe(Engine::Fields<ProductsStorageCollection>& f);

    // Binds every rack to its product by id. A rack whose id no product record has throws
    // Engine::SceneFileError (naming the rack's node and "_id") before any rack is touched.
    void Init();
    void Init(Core::ProductStateCollection& products);
    void Destroy();
    // The first rack of that product, or nullptr.
    ProductsStorage* GetProductStorage(int id) const;

    void OnDestroy() override;

private:
    std::vector<Engine::WeakRef<ProductsStorage>> _productsStorages;
};

} // namespace Game::GameWorld
