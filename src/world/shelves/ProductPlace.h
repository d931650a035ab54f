#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Game::GameWorld {

class Product;

// One slot of a shelf. A product laid there becomes a child of the slot, either sliding into it
// or put there at once (a restored shelf).
class ProductPlace : public Engine::Component {
public:
    static constexpr float MoveDuration = 1.0f;

    Engine::EventSource<bool>& BusyChanged() { return _busyChanged; }
    bool IsBusy() const { return _isBusy; }
    Product* CurrentProduct() const { return _product; }

    // Designer-set fields: none; the slot is its node.
    static void Describe(Engine::Fields<ProductPlace>& f);

    bool TryAddProduct(Product& product);
    bool TryLoadProduct(Product& product);
    bool TryGetProduct(Product*& product);

private:
    bool Take(Product& product);
    void SetBusy(bool isBusy);

    Engine::Event<bool> _busyChanged;
    bool _isBusy = false;
    Product* _product = nullptr;
};

} // namespace Game::GameWorld
