#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Selectable {
class PlayerSelectableArea;
}

namespace Zelt::Time::Timer {
class ProgressTimer;
}

namespace Game::GameWorld::Computer {

// The desk with the store's computer: the player standing at it for a quarter of a second
// raises Selected once; stepping off before that, nothing. To raise it again the player steps
// off and back on.
class ComputerTable : public Engine::Component {
public:
    static constexpr double _loadTime = 0.25;

    ComputerTable();
    ~ComputerTable() override;

    // Designer-set fields: _selectableArea.
    static void Describe(Engine::Fields<ComputerTable>& f);

    Engine::EventSource<>& Selected() { return _selected; }
    // The wait before Selected; nullptr before the desk is awake.
    Zelt::Time::Timer::ProgressTimer* LoadTimer() const { return _loadTimer.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectableAreaOnSelectionChanged(bool isSelected);
    void LoadTimerOnCompleted();

    Engine::WeakRef<Selectable::PlayerSelectableArea> _selectableArea;
    Engine::Event<> _selected;
    // Made when the desk wakes, so that it counts on the scene's timer ticker.
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _loadTimer;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _followedArea;
};

} // namespace Game::GameWorld::Computer
