#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Game::Selectable {
class PlayerSelectableArea;
}
namespace Zelt::Time::Timer {
class ProgressTimer;
}

namespace Game::GameWorld {

// Where the player throws carried products away: standing there, the top product flies into the
// container after half a second, then another every quarter of a second, until the hands are empty.
class TrashContainer : public Engine::Component {
public:
    static constexpr double LoadTime = 0.5;
    static constexpr double ReloadTime = 0.25;
    static constexpr float FlightDuration = 1.0f;

    TrashContainer();
    ~TrashContainer() override;

    // Designer-set fields: _selectableArea, _outerPoint and _innerPoint (the flight passes over the
    // rim and ends inside).
    static void Describe(Engine::Fields<TrashContainer>& f);

    Zelt::Time::Timer::ProgressTimer* LoadTimer() const { return _loadTimer.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unfollow();
    void SelectableAreaOnSelectionChanged(bool isSelected);
    void LoadTimerOnCompleted();

    Engine::WeakRef<Selectable::PlayerSelectableArea> _selectableArea;
    Engine::WeakRef<Engine::Node> _outerPoint;
    Engine::WeakRef<Engine::Node> _innerPoint;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _loadTimer;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _followedArea;
    bool _isFollowing = false;
};

} // namespace Game::GameWorld
