/*
 * Init builds one pool for each template name, in list order; Create searches them by id and hands
 * out an item. The id is stored in the Product inside a template, so Init takes one item out to
 * read it. Before Init, Create finds nothing and Prewarm does nothing, because the pools are
 * filled only there.
 */
#include "world/products/ProductsCreator.h"

#include <exception>

#include "engine/pool/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/SceneFileError.h"
#include "engine/serialization/Template.h"
#include "state/ProductStateCollection.h"
#include "world/WorldDataError.h"
#include "world/products/Product.h"

namespace Game::GameWorld {

// Defined here, where ObjectPool.h is included: deleting the pool through the unique_ptr in Entry
// needs the complete type.
ProductsCreator::ProductsCreator() = default;
ProductsCreator::~ProductsCreator() = default;

void ProductsCreator::Describe(Engine::Fields<ProductsCreator>& f) {
    f.Field("_productTemplates", &ProductsCreator::_productTemplates);
    f.Field("_parentItems", &ProductsCreator::_parentItems);
}

void ProductsCreator::Init(Core::ProductStateCollection& products) {
    _products = &products;
    _pools.clear();
    for (const std::string& name : _productTemplates) {
        std::shared_ptr<const Engine::Template> source;
        try {
            source = Engine::Template::Load(name);
        } catch (const std::exception& error) {
            throw WorldDataError(*this, "_productTemplates",
                                 "the template \"" + name + "\" cannot be loaded: " + error.what());
        }
        auto pool = std::make_unique<Engine::ObjectPool>(source, GetNode());
        Engine::Node& probe = pool->Take(GetNode().Position(), Engine::Quaternion::Identity(), &GetNode());
        const Product* product = probe.GetComponent<Product>();
        const int id = product != nullptr ? product->Id() : 0;
        // The id is already copied, and the item goes back before the check below can throw, so
        // the probe is not left outside its pool.
        pool->Return(probe);
        if (product == nullptr) {
            throw WorldDataError(*this, "_productTemplates", "the template \"" + name + "\" has no Product");
        }
        _pools.push_back(Entry{id, std::move(pool)});
    }
}

Product* ProductsCreator::Create(int id) {
    for (Entry& entry : _pools) {
        if (entry.Id != id) {
            continue;
        }
        Engine::Node* parent = _parentItems.Get() != nullptr ? _parentItems.Get() : &GetNode();
        Engine::Node& node = entry.Pool->Take(parent->Position(), parent->Rotation(), parent);
        // Not null here, since Init refuses a template whose item has no Product.
        auto* product = node.GetComponent<Product>();
        // A recycled item keeps its state. When the collection has none for the id, the item comes
        // out unbound and a later Create that takes it tries again.
        if (!product->IsInit() && _products != nullptr) {
            if (Core::ProductState* state = _products->GetItem(id)) {
                product->Init(*state);
            }
        }
        return product;
    }
    return nullptr;
}

void ProductsCreator::Prewarm(std::size_t count) {
    for (Entry& entry : _pools) {
        entry.Pool->Prewarm(count);
    }
}

} // namespace Game::GameWorld
