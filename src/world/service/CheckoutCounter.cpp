/*
 * Folds two sources, the player's area and the always-selected flag, into one selected value and
 * raises SelectChanged when that value flips. Both sources go through UpdateSelected, so listeners
 * do not hear the same value twice in a row. Init also ties the counter to its place's state: the
 * fill opener, the open switch and, for a closed place, a one-time wait for opening that ends in
 * the appearing effect. Destroy drops these ties but leaves the always-selected flag as it was.
 */
#include "world/service/CheckoutCounter.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "state/ServicePlaceState.h"
#include "ui/switches/Switch.h"
#include "world/common/EntityAppearing.h"
#include "world/openable/EntityFillOpener.h"
#include "world/player/PlayerSelectableArea.h"

namespace Game::GameWorld::Service {

void CheckoutCounter::Describe(Engine::Fields<CheckoutCounter>& f) {
    f.Field("_selectableArea", &CheckoutCounter::_selectableArea);
    f.Field("_entityFillOpener", &CheckoutCounter::_entityFillOpener);
    f.Field("_entityAppearing", &CheckoutCounter::_entityAppearing);
    f.Field("_openSwitch", &CheckoutCounter::_openSwitch);
    f.Field("_staffStayPoint", &CheckoutCounter::_staffStayPoint);
}

Engine::Node& CheckoutCounter::StaffStayPoint() const {
    return _staffStayPoint != nullptr ? *_staffStayPoint : GetNode();
}

void CheckoutCounter::Init(Core::ServicePlaceState& servicePlaceState) {
    Destroy();
    _servicePlaceState = &servicePlaceState;
    // The opener, the area, the switch and the appearing effect are all optional; one that is
    // unset is passed over.
    if (Openable::EntityFillOpener* opener = _entityFillOpener.Get()) {
        opener->Init(servicePlaceState.FillOpener());
    }
    SetOpenSwitch(servicePlaceState.IsOpen());
    if (!servicePlaceState.IsOpen()) {
        servicePlaceState.OpenChanged().Add<&CheckoutCounter::ServicePlaceStateOnOpenChanged>(this);
        _isWaitingForOpening = true;
    }
    if (Selectable::PlayerSelectableArea* area = _selectableArea.Get()) {
        area->SelectionChanged().Add<&CheckoutCounter::SelectableAreaOnSelectionChanged>(this);
        // Remembered so that Destroy unsubscribes from this very area, and read by UpdateSelected,
        // which must therefore come after.
        _followedArea = area;
    }
    UpdateSelected();
}

void CheckoutCounter::Destroy() {
    if (_isWaitingForOpening && _servicePlaceState != nullptr) {
        _servicePlaceState->OpenChanged().Remove<&CheckoutCounter::ServicePlaceStateOnOpenChanged>(this);
    }
    _isWaitingForOpening = false;
    _servicePlaceState = nullptr;
    if (Openable::EntityFillOpener* opener = _entityFillOpener.Get()) {
        opener->Destroy();
    }
    if (Selectable::PlayerSelectableArea* area = _followedArea.Get()) {
        area->SelectionChanged().Remove<&CheckoutCounter::SelectableAreaOnSelectionChanged>(this);
    }
    _followedArea.Reset();
}

void CheckoutCounter::SetAlwaysSelected(bool isAlwaysSelected) {
    _isAlwaysSelected = isAlwaysSelected;
    UpdateSelected();
}

void CheckoutCounter::SelectableAreaOnSelectionChanged(bool /*isSelected*/) { UpdateSelected(); }

void CheckoutCounter::ServicePlaceStateOnOpenChanged(Core::ServicePlaceState& state, bool isOpen) {
    if (!isOpen) {
        return;
    }
    // Opening happens once: stop listening in the handler itself.
    state.OpenChanged().Remove<&CheckoutCounter::ServicePlaceStateOnOpenChanged>(this);
    _isWaitingForOpening = false;
    SetOpenSwitch(true);
    // Appear runs only on this path; a place already open at Init just has its switch set.
    if (EntityAppearing* appearing = _entityAppearing.Get()) {
        appearing->Appear();
    }
}

void CheckoutCounter::UpdateSelected() {
    const Selectable::PlayerSelectableArea* area = _followedArea.Get();
    // For example, when the player walks out while a cashier works here, the flag keeps the value
    // true and nothing is raised.
    const bool isSelected = _isAlwaysSelected || (area != nullptr && area->IsSelected());
    if (_isSelected == isSelected) {
        return;
    }
    _isSelected = isSelected;
    _selectChanged.Raise(isSelected);
}

void CheckoutCounter::SetOpenSwitch(bool isOpen) {
    if (Zelt::UI::Switches::Switch* openSwitch = _openSwitch.Get()) {
        openSwitch->SetState(isOpen);
    }
}

} // namespace Game::GameWorld::Service
