/*
 * Turns the player's stay in an area into a single event by way of a timer. The area's
 * SelectionChanged starts the timer on true and stops it on false, and its completion raises
 * Selected. Awake has to come before OnEnable and OnDisable, which work with the timer it makes.
 */
#include "world/computer/ComputerTable.h"

#include "engine/serialization/Fields.h"
#include "time/timer/ProgressTimer.h"
#include "world/player/PlayerSelectableArea.h"

namespace Game::GameWorld::Computer {

ComputerTable::ComputerTable() = default;

ComputerTable::~ComputerTable() {
    // Empty if the desk was never awake.
    if (_loadTimer) {
        _loadTimer->Completed().Remove<&ComputerTable::LoadTimerOnCompleted>(this);
    }
}

void ComputerTable::Describe(Engine::Fields<ComputerTable>& f) {
    f.Field("_selectableArea", &ComputerTable::_selectableArea);
}

void ComputerTable::Awake() {
    _loadTimer = std::make_unique<Zelt::Time::Timer::ProgressTimer>();
    _loadTimer->Completed().Add<&ComputerTable::LoadTimerOnCompleted>(this);
}

void ComputerTable::OnEnable() {
    if (Selectable::PlayerSelectableArea* area = _selectableArea.Get()) {
        area->SelectionChanged().Add<&ComputerTable::SelectableAreaOnSelectionChanged>(this);
        // Remembered so that OnDisable unsubscribes from the very area used here, even if
        // _selectableArea has changed since.
        _followedArea = area;
        // The player may already stand there.
        if (area->IsSelected()) {
            SelectableAreaOnSelectionChanged(true);
        }
    }
}

void ComputerTable::OnDisable() {
    if (Selectable::PlayerSelectableArea* area = _followedArea.Get()) {
        area->SelectionChanged().Remove<&ComputerTable::SelectableAreaOnSelectionChanged>(this);
    }
    _followedArea.Reset();
    // Ends a wait in progress, so a disabled desk does not raise Selected.
    _loadTimer->Stop();
}

void ComputerTable::SelectableAreaOnSelectionChanged(bool isSelected) {
    if (isSelected) {
        // A repeated true leaves the running wait alone: after 0.2 of the 0.25 seconds, 0.05 still
        // remain.
        if (!_loadTimer->IsActive()) {
            _loadTimer->Start(_loadTime);
        }
    } else {
        _loadTimer->Stop();
    }
}

void ComputerTable::LoadTimerOnCompleted() { _selected.Raise(); }

} // namespace Game::GameWorld::Computer
