#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/EngineForward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class ProductStateCollection;
}

namespace Game::GameWorld {

class Product;

// Makes product items: one pool per template, each item bound to its product's state the first
// time it comes out. The templates are named in the designer's order; the first template of an
// id is the one used.
class ProductsCreator : public Zelt::Common::SingletonBehaviour<ProductsCreator> {
public:
    ProductsCreator();
    ~ProductsCreator() override;

    // Designer-set fields: _productTemplates (template names, e.g. "World/Products/Apples"),
    // _parentItems (where new items hang; this node without one).
    static void Describe(Engine::Fields<ProductsCreator>& f);

    // Loads the templates and makes one item of each to learn its id. A template that cannot be
    // loaded, or has no Product, throws Engine::SceneFileError naming this node and the field.
    void Init(Core::ProductStateCollection& products);
    // An item of that product at the parent's origin, or nullptr when no template has that id.
    Product* Create(int id);
    // Makes parked items so that `count` of each product wait in its pool.
    void Prewarm(std::size_t count);
    bool IsInit() const { return _products != nullptr; }

private:
    struct Entry {
        int Id = 0;
        std::unique_ptr<Engine::ObjectPool> Pool;
    };

    std::vector<std::string> _productTemplates;
    Engine::WeakRef<Engine::Node> _parentItems;
    Core::ProductStateCollection* _products = nullptr;
    std::vector<Entry> _pools;
};

} // namespace Game::GameWorld
