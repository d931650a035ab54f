#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Engine {
class Template;
}
namespace Game::Core {
class StockClerkStateCollection;
}
namespace Game::GameWorld {
class ProductsStorageCollection;
class TotalShelves;
} // namespace Game::GameWorld

namespace Game::GameWorld::Clerks {

class StockClerkControl;

// Makes one control per stock clerk of the store, from a template, named "[{id}]StockClerkControl",
// and gives it the rack of its product (a clerk has the id of its product) and every shelf of
// the product.
//
// A clerk whose product has neither a rack nor a shelf in the scene, and who is not hired, is
// left out: the scene shows only part of the store. Every other clerk needs both.
class StockClerkControlCollection : public Engine::Component {
public:
    static constexpr const char* ControlName = "StockClerkControl";

    StockClerkControlCollection();
    ~StockClerkControlCollection() override;

    // Designer-set fields: _storageCollection, _shelfCollection, _stockClerkControlTemplate (a
    // template name, e.g. "World/StockClerkControl"), _parent (where the controls go; this node
    // without one).
    static void Describe(Engine::Fields<StockClerkControlCollection>& f);

    // The racks and shelves must be bound first. Everything is checked before any control is
    // made, and a fault throws Engine::SceneFileError naming this node and the field:
    // _storageCollection (missing, or without the rack of a clerk), _shelfCollection (missing, or
    // without a shelf of a clerk's product), _stockClerkControlTemplate (cannot be loaded, or no
    // StockClerkControl with its loader and unloader on its root), a rack or shelf of a clerk
    // without its staff point (naming that rack or shelf), and the clerks creator's faults.
    void Init();
    void Init(Core::StockClerkStateCollection& states);
    void Destroy();

    int Count() const { return static_cast<int>(_stockClerkControls.size()); }
    StockClerkControl& At(int index) const { return *_stockClerkControls[static_cast<std::size_t>(index)].Get(); }

    void OnDestroy() override { Destroy(); }

private:
    std::shared_ptr<const Engine::Template> LoadControlTemplate() const;

    Engine::WeakRef<ProductsStorageCollection> _storageCollection;
    Engine::WeakRef<TotalShelves> _shelfCollection;
    std::string _stockClerkControlTemplate;
    Engine::WeakRef<Engine::Node> _parent;
    std::vector<Engine::WeakRef<StockClerkControl>> _stockClerkControls;
};

} // namespace Game::GameWorld::Clerks
