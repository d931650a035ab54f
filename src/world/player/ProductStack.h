#pragma once

#include <cstddef>
#include <vector>

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"

namespace Game::GameWorld {

class Product;

// The products carried in someone's hands, bottom first, stacked on a node one on top of the
// other. Whoever is carrying counts them in their product's capacity, so that no more products
// of a kind exist than its shelves have places. Callers check the limit; the stack does not.
class ProductStack {
public:
    static constexpr float RestackDuration = 0.5f;

    // Room is kept for `reserved` products, so carrying up to that many allocates nothing.
    explicit ProductStack(std::size_t reserved);

    void SetParent(Engine::Node* parent) { _parent = parent; }
    int Count() const { return static_cast<int>(_products.size()); }
    bool IsEmpty() const { return _products.empty(); }
    float CurrentHeight() const { return _currentHeight; }
    // The product at `index` (0 is the bottom).
    Product& At(int index) const { return *_products[static_cast<std::size_t>(index)]; }

    // On top, at once, upright.
    void AddProduct(Product& product);
    // The top one.
    bool TryGetProduct(Product*& product);
    // The topmost of that product id; the ones above it slide down into the gap.
    bool TryGetProduct(int productId, Product*& product);

private:
    Engine::WeakRef<Engine::Node> _parent;
    std::vector<Product*> _products;
    float _currentHeight = 0.0f;
};

} // namespace Game::GameWorld
