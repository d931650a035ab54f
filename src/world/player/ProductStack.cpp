/*
 * Keeps product pointers in bottom-to-top order beside a running height, which is where the next
 * product lands. Adding a product counts it as carried and taking it out reverses that. The plain
 * take pops the top, while taking by id may lift a product from the middle and then recomputes the
 * height from the bottom.
 */
#include "world/player/ProductStack.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "state/ProductState.h"
#include "world/products/Product.h"

namespace Game::GameWorld {

namespace {

void CountCarried(Product& product, bool carried) {
    // A product without a state has no capacity to count in, and State() would dereference null.
    if (!product.IsInit()) {
        return;
    }
    if (carried) {
        product.State().CapacityTracker().AddCurrent();
    } else {
        product.State().CapacityTracker().RemoveCurrent();
    }
}

} // namespace

ProductStack::ProductStack(std::size_t reserved) { _products.reserve(reserved); }

void ProductStack::AddProduct(Product& product) {
    Engine::Node& node = product.GetNode();
    // A tween still running on the node would move it off the place set below.
    Engine::Tweens::KillTweensOf(&node);
    node.SetParent(_parent.Get(), false);
    node.SetLocalPosition({0.0f, _currentHeight, 0.0f});
    node.SetLocalRotation(Engine::Quaternion::Identity());
    CountCarried(product, true);
    _currentHeight += product.Height();
    _products.push_back(&product);
}

bool ProductStack::TryGetProduct(Product*& product) {
    product = nullptr;
    if (_products.empty()) {
        return false;
    }
    product = _products.back();
    CountCarried(*product, false);
    _products.pop_back();
    _currentHeight -= product->Height();
    if (_products.empty()) {
        _currentHeight = 0.0f; // no rounding left over once the hands are empty
    }
    return true;
}

bool ProductStack::TryGetProduct(int productId, Product*& product) {
    product = nullptr;
    // The test reads i and then lowers it, so a size of 3 visits 2, 1, 0 and the unsigned index is
    // not used below zero.
    for (std::size_t i = _products.size(); i-- > 0;) {
        if (_products[i]->Id() != productId) {
            continue;
        }
        product = _products[i];
        _products.erase(_products.begin() + static_cast<std::ptrdiff_t>(i));
        CountCarried(*product, false);
        // Those that were above slide down to close the gap.
        float height = 0.0f;
        // After the erase, index i holds the former upper neighbour. With three products of height
        // 0.2 and the middle one taken, i is 1, the old top slides to 0.2 and _currentHeight ends
        // at 0.4.
        for (std::size_t j = 0; j < _products.size(); ++j) {
            Product& below = *_products[j];
            if (j >= i) {
                Engine::Tweens::LocalMove(below.GetNode(), {0.0f, height, 0.0f}, RestackDuration)
                    .SetEase(Engine::Ease::InOutQuad);
            }
            height += below.Height();
        }
        _currentHeight = height;
        return true;
    }
    return false;
}

} // namespace Game::GameWorld
