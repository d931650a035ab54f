/*
 * Hands products to the player on a repeating timer while the rack's area is selected, and shows
 * how much room the product has left. Init binds the product; Follow and Unfollow attach and
 * detach the area, timer and capacity handlers as the node is enabled and disabled. Selection
 * starts the timer, and each completion gives one product and starts it again while more can be
 * given.
 */
#include "world/storage/ProductsStorage.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "localization/Localized.h"
#include "state/ProductState.h"
#include "state/saving/SavingGame.h"
#include "time/timer/ProgressTimer.h"
#include "world/common/EntityAppearing.h"
#include "world/player/Player.h"
#include "world/player/PlayerSelectableArea.h"
#include "world/player/PlayerStorage.h"
#include "world/products/Product.h"
#include "world/products/ProductsCreator.h"

namespace Game::GameWorld {

ProductsStorage::ProductsStorage() : _loadTimer(std::make_unique<Zelt::Time::Timer::ProgressTimer>()) {}

ProductsStorage::~ProductsStorage() { Destroy(); }

void ProductsStorage::Describe(Engine::Fields<ProductsStorage>& f) {
    f.Field("_id", &ProductsStorage::_id);
    f.Field("_selectableArea", &ProductsStorage::_selectableArea);
    f.Field("_entityAppearing", &ProductsStorage::_entityAppearing);
    f.Field("_capacityTrackerDisplay", &ProductsStorage::_capacityTrackerDisplay);
    f.Field("_staffLoadPoint", &ProductsStorage::_staffLoadPoint);
}

void ProductsStorage::Init(Core::ProductState& productState) {
    Destroy();
    _productState = &productState;
    if (productState.IsOpen()) {
        GetNode().SetActive(true);
    } else {
        productState.OpenChanged().Add<&ProductsStorage::ProductOnOpenChanged>(this);
        _isWaitingForOpen = true;
        GetNode().SetActive(false);
    }
    // A node that was already active may get no OnEnable from SetActive, so Follow is called here
    // too. If OnEnable did run, the _isFollowing flag makes this call do nothing.
    if (IsActiveAndEnabled()) {
        Follow();
    }
}

void ProductsStorage::Destroy() {
    // Has to come before _productState is cleared, because Unfollow reaches the capacity tracker
    // through it.
    Unfollow();
    if (_productState == nullptr) {
        return;
    }
    if (_isWaitingForOpen) {
        _productState->OpenChanged().Remove<&ProductsStorage::ProductOnOpenChanged>(this);
        _isWaitingForOpen = false;
    }
    _productState = nullptr;
}

void ProductsStorage::OnEnable() { Follow(); }

void ProductsStorage::OnDisable() { Unfollow(); }

void ProductsStorage::OnDestroy() { Destroy(); }

void ProductsStorage::Follow() {
    if (_productState == nullptr || _isFollowing) {
        return;
    }
    _isFollowing = true;
    // Remembers the area subscribed to, so that Unfollow removes the handler from that same one
    // even if _selectableArea has changed since.
    _followedArea = _selectableArea;
    if (auto* area = _followedArea.Get()) {
        area->SelectionChanged().Add<&ProductsStorage::SelectableAreaOnSelectionChanged>(this);
    }
    _loadTimer->Completed().Add<&ProductsStorage::LoadTimerOnCompleted>(this);
    _productState->CapacityTracker().Changed().Add<&ProductsStorage::CapacityOnChanged>(this);
    ShowCapacity();
    // An area selected before the subscription sends no new event, so the handler is called by
    // hand.
    if (auto* area = _followedArea.Get(); area != nullptr && area->IsSelected()) {
        SelectableAreaOnSelectionChanged(true);
    }
}

void ProductsStorage::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    if (auto* area = _followedArea.Get()) {
        area->SelectionChanged().Remove<&ProductsStorage::SelectableAreaOnSelectionChanged>(this);
    }
    _followedArea.Reset();
    _loadTimer->Completed().Remove<&ProductsStorage::LoadTimerOnCompleted>(this);
    _loadTimer->Stop();
    _productState->CapacityTracker().Changed().Remove<&ProductsStorage::CapacityOnChanged>(this);
}

void ProductsStorage::ShowCapacity() {
    if (auto* display = _capacityTrackerDisplay.Get()) {
        const auto& tracker = _productState->CapacityTracker();
        const int maximum = tracker.MaxValue().Value();
        // Shows the free places, not the taken ones: with a maximum of 12 and a current value of 5
        // the text is "7/12".
        display->SetValue(std::to_string(maximum - tracker.Current().Value()) + "/" + std::to_string(maximum));
    }
}

void ProductsStorage::CapacityOnChanged(int, int) { ShowCapacity(); }

// Needs a bound product. No area, no player or no storage counts as nothing to give to.
bool ProductsStorage::CanGive() const {
    const Selectable::PlayerSelectableArea* area = _followedArea.Get();
    const GameWorld::Player* player = area != nullptr ? area->Player() : nullptr;
    const PlayerStorage* storage = player != nullptr ? player->Storage() : nullptr;
    return storage != nullptr && !storage->IsFull() && !_productState->CapacityTracker().IsFull();
}

void ProductsStorage::ProductOnOpenChanged(Core::ProductState& product, bool isOpen) {
    if (!isOpen) {
        return;
    }
    // Opening is waited for once; after this, a later change of the open state no longer reaches
    // the rack.
    product.OpenChanged().Remove<&ProductsStorage::ProductOnOpenChanged>(this);
    _isWaitingForOpen = false;
    GetNode().SetActive(true);
    if (auto* appearing = _entityAppearing.Get()) {
        appearing->Appear();
    }
}

void ProductsStorage::SelectableAreaOnSelectionChanged(bool isSelected) {
    if (!isSelected) {
        _loadTimer->Stop();
        return;
    }
    // A repeated selection event must not restart a running timer, or the wait would begin again.
    if (CanGive() && !_loadTimer->IsActive()) {
        _loadTimer->Start(LoadTime);
    }
}

void ProductsStorage::LoadTimerOnCompleted() {
    // The count may have changed during the wait, so the room is checked again before a product is
    // made.
    if (_productState->CapacityTracker().IsFull()) {
        return;
    }
    ProductsCreator* creator = ProductsCreator::Instance();
    Product* product = creator != nullptr ? creator->Create(_id) : nullptr;
    if (product != nullptr) {
        Selectable::PlayerSelectableArea* area = _followedArea.Get();
        GameWorld::Player* player = area != nullptr ? area->Player() : nullptr;
        PlayerStorage* storage = player != nullptr ? player->Storage() : nullptr;
        // With nobody left to take it, the new product is destroyed here, as nothing else holds
        // it.
        if (storage == nullptr) {
            product->Destroy();
            return;
        }
        storage->AddProduct(*product);
        if (auto* saving = Core::SavingGame::Instance()) {
            saving->Save(false);
        }
        if (!CanGive()) {
            return;
        }
    }
    // Also reached when no product could be made, which is then tried again after ReloadTime. With
    // room for 2 in the hands, products come at 1.0 s and 2.0 s; then CanGive is false and the
    // timer stays stopped.
    _loadTimer->Start(ReloadTime);
}

} // namespace Game::GameWorld
