/*
 * Holds at most one product in a slot and reports when the slot fills or empties. Adding and
 * loading share the same taking step and differ in whether the product slides to the slot's origin
 * or is set there at once.
 */
#include "world/shelves/ProductPlace.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "world/products/Product.h"

namespace Game::GameWorld {

void ProductPlace::Describe(Engine::Fields<ProductPlace>&) {}

bool ProductPlace::Take(Product& product) {
    if (_isBusy) {
        return false;
    }
    _product = &product;
    Engine::Node& node = product.GetNode();
    // A slide still running from an earlier slot would go on moving the node under its new parent.
    Engine::Tweens::KillTweensOf(&node);
    node.SetParent(&GetNode(), true);
    // Raised once product and parent are set, so handlers find the slot complete. The slot is busy
    // from here on, before any slide has ended.
    SetBusy(true);
    return true;
}

bool ProductPlace::TryAddProduct(Product& product) {
    if (!Take(product)) {
        return false;
    }
    Engine::Node& node = product.GetNode();
    Engine::Tweens::LocalMove(node, Engine::Vector3::Zero(), MoveDuration).SetEase(Engine::Ease::InOutQuad);
    Engine::Tweens::LocalRotate(node, Engine::Quaternion::Identity(), MoveDuration).SetEase(Engine::Ease::InOutQuad);
    return true;
}

bool ProductPlace::TryLoadProduct(Product& product) {
    if (!Take(product)) {
        return false;
    }
    Engine::Node& node = product.GetNode();
    node.SetLocalPosition(Engine::Vector3::Zero());
    node.SetLocalRotation(Engine::Quaternion::Identity());
    return true;
}

bool ProductPlace::TryGetProduct(Product*& product) {
    product = _product;
    if (!_isBusy || product == nullptr) {
        product = nullptr;
        return false;
    }
    // Cleared before the event, so a handler that asks for the current product gets null.
    _product = nullptr;
    SetBusy(false);
    return true;
}

void ProductPlace::SetBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Raise(isBusy);
}

} // namespace Game::GameWorld
