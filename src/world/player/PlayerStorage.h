#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "world/player/ProductStack.h"

namespace Game::GameWorld {

// What the player's character carries: up to seven products stacked in its hands.
class PlayerStorage : public Engine::Component {
public:
    static constexpr int MaxProducts = 7;

    PlayerStorage();

    // Designer-set fields: _parentStorage (the node the stack stands on).
    static void Describe(Engine::Fields<PlayerStorage>& f);

    bool IsEmpty() const { return _stack.IsEmpty(); }
    bool IsFull() const { return _stack.Count() > MaxProducts - 1; }
    int Count() const { return _stack.Count(); }
    float CurrentHeight() const { return _stack.CurrentHeight(); }
    Product& At(int index) const { return _stack.At(index); }

    void AddProduct(Product& product) { _stack.AddProduct(product); }
    bool TryGetProduct(Product*& product) { return _stack.TryGetProduct(product); }
    bool TryGetProduct(int productId, Product*& product) { return _stack.TryGetProduct(productId, product); }

    void Awake() override;

private:
    Engine::WeakRef<Engine::Node> _parentStorage;
    ProductStack _stack;
};

} // namespace Game::GameWorld
