#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "time/timer/ITemporary.h"
#include "time/timer/ProgressTimer.h"

namespace Game::Core {
class ProductState;
}
namespace Game::Selectable {
class PlayerSelectableArea;
}
namespace Zelt::Localization {
class Localized;
}
namespace Game::GameWorld {

class EntityAppearing;

// A storage rack of one product. While the player stands at it, it hands over one new product
// every second, until the player's hands are full or the store holds as many of that product as
// its open shelves have places. A rack of a product not yet on sale stays hidden until the
// product opens.
//
// Init binds it to its product, which must outlive it or be let go with Destroy first. Its timer
// lives as long as the rack, so a bar that took it before Init, or before a second Init, still
// follows the one that runs.
class ProductsStorage : public Engine::Component, public Zelt::Time::Timer::ITemporary {
public:
    static constexpr double LoadTime = 1.0;
    static constexpr double ReloadTime = 1.0;

    ProductsStorage();
    ~ProductsStorage() override;

    // Designer-set fields: _id (the product id), _selectableArea, _entityAppearing,
    // _capacityTrackerDisplay, _staffLoadPoint.
    static void Describe(Engine::Fields<ProductsStorage>& f);

    int Id() const { return _id; }
    Engine::Node* StaffLoadPoint() const { return _staffLoadPoint.Get(); }
    Zelt::Time::Timer::ProgressTimer* Timer() const override { return _loadTimer.get(); }
    bool IsInit() const { return _productState != nullptr; }

    void Init(Core::ProductState& productState);
    void Destroy();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    void Unfollow();
    void ShowCapacity();
    bool CanGive() const;
    void ProductOnOpenChanged(Core::ProductState& product, bool isOpen);
    void CapacityOnChanged(int current, int maximum);
    void SelectableAreaOnSelectionChanged(bool isSelected);
    void LoadTimerOnCompleted();

    int _id = 0;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _selectableArea;
    Engine::WeakRef<EntityAppearing> _entityAppearing;
    Engine::WeakRef<Zelt::Localization::Localized> _capacityTrackerDisplay;
    Engine::WeakRef<Engine::Node> _staffLoadPoint;

    Core::ProductState* _productState = nullptr;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _loadTimer;
    bool _isWaitingForOpen = false;
    bool _isFollowing = false;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _followedArea;
};

} // namespace Game::GameWorld
