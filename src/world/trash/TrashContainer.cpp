/*
 * Takes products from the player one at a time while the area stays selected. Selection starts the
 * timer; each completion sends one product along a curve and starts the timer again, and a
 * completion that finds nothing to take ends the chain. OnEnable subscribes to the area and the
 * timer and Unfollow undoes both, so Awake must have made the timer first.
 */
#include "world/trash/TrashContainer.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "time/timer/ProgressTimer.h"
#include "world/player/Player.h"
#include "world/player/PlayerSelectableArea.h"
#include "world/player/PlayerStorage.h"
#include "world/products/Product.h"

namespace Game::GameWorld {

TrashContainer::TrashContainer() = default;

TrashContainer::~TrashContainer() { Unfollow(); }

void TrashContainer::Describe(Engine::Fields<TrashContainer>& f) {
    f.Field("_selectableArea", &TrashContainer::_selectableArea);
    f.Field("_outerPoint", &TrashContainer::_outerPoint);
    f.Field("_innerPoint", &TrashContainer::_innerPoint);
}

// Made when the container is: the scene's ticker is there by then.
void TrashContainer::Awake() { _loadTimer = std::make_unique<Zelt::Time::Timer::ProgressTimer>(); }

void TrashContainer::OnEnable() {
    if (_isFollowing) {
        return;
    }
    _isFollowing = true;
    // Remembers which area was subscribed to, so Unfollow takes the handler off that one even if
    // _selectableArea has been set to another since.
    _followedArea = _selectableArea;
    if (auto* area = _followedArea.Get()) {
        area->SelectionChanged().Add<&TrashContainer::SelectableAreaOnSelectionChanged>(this);
    }
    _loadTimer->Completed().Add<&TrashContainer::LoadTimerOnCompleted>(this);
}

void TrashContainer::OnDisable() { Unfollow(); }

void TrashContainer::Unfollow() {
    if (!_isFollowing) {
        return;
    }
    _isFollowing = false;
    if (auto* area = _followedArea.Get()) {
        area->SelectionChanged().Remove<&TrashContainer::SelectableAreaOnSelectionChanged>(this);
    }
    _followedArea.Reset();
    _loadTimer->Completed().Remove<&TrashContainer::LoadTimerOnCompleted>(this);
    _loadTimer->Stop();
}

void TrashContainer::SelectableAreaOnSelectionChanged(bool isSelected) {
    if (isSelected) {
        // A repeated selection must not set a running countdown back to its start.
        if (!_loadTimer->IsActive()) {
            _loadTimer->Start(LoadTime);
        }
    } else {
        _loadTimer->Stop();
    }
}

void TrashContainer::LoadTimerOnCompleted() {
    Selectable::PlayerSelectableArea* area = _followedArea.Get();
    GameWorld::Player* player = area != nullptr ? area->Player() : nullptr;
    PlayerStorage* storage = player != nullptr ? player->Storage() : nullptr;
    Product* product = nullptr;
    // Returning without a restart stops the chain until the next selection. With three products in
    // hand they leave about 0.5, 0.75 and 1.0 seconds after the selection, and the completion at
    // 1.25 finds none.
    if (storage == nullptr || !storage->TryGetProduct(product)) {
        return;
    }
    Engine::Node& node = product->GetNode();
    // Detached first, so that no parent's movement carries the product along during its flight.
    node.SetParent(nullptr, true);
    const Engine::Node* outer = _outerPoint.Get();
    const Engine::Node* inner = _innerPoint.Get();
    const std::array<Engine::Vector3, 2> points{outer != nullptr ? outer->Position() : GetNode().Position(),
                                                inner != nullptr ? inner->Position() : GetNode().Position()};
    // The flight belongs to the product's node, so its end never reaches a product that is gone.
    Engine::Tweens::PathCatmullRom(node, points, FlightDuration).SetEase(Engine::Ease::InOutQuad).OnComplete([product] {
        product->Destroy();
    });
    _loadTimer->Start(ReloadTime);
}

} // namespace Game::GameWorld
