#pragma once

#include "engine/EngineForward.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Core {
class ServicePlaceState;
}

namespace Game::Selectable {
class PlayerSelectableArea;
}

namespace Zelt::UI::Switches {
class Switch;
}

namespace Game::GameWorld {
class EntityAppearing;
}

namespace Game::GameWorld::Openable {
class EntityFillOpener;
}

namespace Game::GameWorld::Service {

// The counter of a service place. It is selected, and its place serves, while the player stands
// in its area, or all the time while a cashier works there (SetAlwaysSelected). Its open switch
// shows whether the place is open; a closed place is paid open through the fill opener and
// then grows in.
class CheckoutCounter : public Engine::Component {
public:
    // Designer-set fields: _selectableArea, _entityFillOpener, _entityAppearing, _openSwitch,
    // _staffStayPoint.
    static void Describe(Engine::Fields<CheckoutCounter>& f);

    // Raised with the new value, only on a change.
    Engine::EventSource<bool>& SelectChanged() { return _selectChanged; }
    bool IsSelected() const { return _isSelected; }
    // Where a cashier stands: _staffStayPoint, or this node when the scene left it unset.
    Engine::Node& StaffStayPoint() const;

    void Init(Core::ServicePlaceState& servicePlaceState);
    // On: selected whoever stands in the area. Off: selected exactly while the player is there.
    void SetAlwaysSelected(bool isAlwaysSelected);
    void Destroy();

    void OnDestroy() override { Destroy(); }

private:
    void SelectableAreaOnSelectionChanged(bool isSelected);
    void ServicePlaceStateOnOpenChanged(Core::ServicePlaceState& state, bool isOpen);
    void UpdateSelected();
    void SetOpenSwitch(bool isOpen);

    Engine::WeakRef<Selectable::PlayerSelectableArea> _selectableArea;
    Engine::WeakRef<Openable::EntityFillOpener> _entityFillOpener;
    Engine::WeakRef<EntityAppearing> _entityAppearing;
    Engine::WeakRef<Zelt::UI::Switches::Switch> _openSwitch;
    Engine::Node* _staffStayPoint = nullptr;

    Engine::Event<bool> _selectChanged;
    bool _isSelected = false;
    bool _isAlwaysSelected = false;
    Core::ServicePlaceState* _servicePlaceState = nullptr;
    bool _isWaitingForOpening = false;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _followedArea;
};

} // namespace Game::GameWorld::Service
