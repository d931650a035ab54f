#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class ShelfState;
}
namespace Game::Selectable {
class PlayerSelectableArea;
}
namespace Game::GameWorld::Openable {
class EntityFillOpener;
}
namespace Zelt::Common::Conditions {
class TargetIntValueCondition;
}
namespace Zelt::Localization {
class Localized;
}
namespace Zelt::Time::Timer {
class ProgressTimer;
}
namespace Zelt::UI::Switches {
class Switch;
}

namespace Game::GameWorld {

class EntityAppearing;
class Product;
class ProductPlaceGroup;
class RequiredPrestigeDisplay;
class ShelfSelectableDisplay;

// A shelf of one product kind. While the player stands in front of it, it takes one product of
// its kind from the player's hands every quarter of a second until it is full or the player has
// none left. A closed shelf shows its opener and the prestige it asks; once paid open it grows
// into view with its products' places.
//
// Init binds it to its state, which must outlive it or be let go with Destroy first.
class ProductsShelf : public Engine::Component {
public:
    static constexpr double LoadTime = 0.25;

    ProductsShelf();
    ~ProductsShelf() override;

    // Designer-set fields: _id, _counterDisplay, _selectableDisplay, _selectableArea, _placeGroup,
    // _entityFillOpener, _shelfAppearing, _openSwitch, _prestigeSwitch, _staffUnloadPoint,
    // _requiredPrestigeDisplay.
    static void Describe(Engine::Fields<ProductsShelf>& f);

    int Id() const { return _id; }
    // Only once Init.
    Core::ShelfState& State() const { return *_state; }
    bool IsInit() const { return _state != nullptr; }
    ShelfSelectableDisplay* SelectableDisplay() const { return _selectableDisplay.Get(); }
    Engine::Node* StaffUnloadPoint() const { return _staffUnloadPoint.Get(); }
    ProductPlaceGroup* PlaceGroup() const { return _placeGroup.Get(); }
    Zelt::Time::Timer::ProgressTimer* LoadTimer() const { return _loadTimer.get(); }
    Zelt::Common::Conditions::TargetIntValueCondition* PrestigeCondition() const { return _prestigeCondition.get(); }

    void Init(Core::ShelfState& shelfState);
    void Destroy();
    bool IsFree() const;
    bool IsEmpty() const;
    bool TryAddProduct(Product& product);
    bool TryGetProduct(Product*& product);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    void Unfollow();
    void ShowCounter();
    void StateOnOpenChanged(Core::ShelfState& shelf, bool isOpen);
    void SelectableAreaOnSelectionChanged(bool isSelected);
    void LoadTimerOnCompleted();
    void PrestigeConditionOnCorrectChanged(bool isCorrect);
    void CounterOnValueChanged(int value);

    int _id = 0;
    Engine::WeakRef<Zelt::Localization::Localized> _counterDisplay;
    Engine::WeakRef<ShelfSelectableDisplay> _selectableDisplay;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _selectableArea;
    Engine::WeakRef<ProductPlaceGroup> _placeGroup;
    Engine::WeakRef<Openable::EntityFillOpener> _entityFillOpener;
    Engine::WeakRef<EntityAppearing> _shelfAppearing;
    Engine::WeakRef<Zelt::UI::Switches::Switch> _openSwitch;
    Engine::WeakRef<Zelt::UI::Switches::Switch> _prestigeSwitch;
    Engine::WeakRef<Engine::Node> _staffUnloadPoint;
    Engine::WeakRef<RequiredPrestigeDisplay> _requiredPrestigeDisplay;

    Core::ShelfState* _state = nullptr;
    std::unique_ptr<Zelt::Common::Conditions::TargetIntValueCondition> _prestigeCondition;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _loadTimer;
    bool _isWaitingForOpen = false;
    bool _isFollowing = false;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _followedArea;
};

} // namespace Game::GameWorld
