#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Common::Progress {
class DoubleProgress;
}
namespace Zelt::Localization {
class Localized;
}
namespace Zelt::Time::Timer {
class ProgressTimer;
}
namespace Zelt::UI::ProgressBars {
class ProgressBar;
}
namespace Game::Selectable {
class PlayerSelectableArea;
}

namespace Game::GameWorld::Openable {

// The floor area in front of a closed shelf or counter where the player pays it open bit by bit:
// after a first pause, a twentieth of the price at a time, as long as the player stands there and
// the money lasts. Whatever was paid stays in the owner's progress, so an interrupted payment goes
// on from there; leaving the area asks for a save so that it is not lost.
//
// The owner hands in its progress with Init before it first shows the opener. The progress must
// outlive the opener, or be let go with Destroy first.
class EntityFillOpener : public Engine::Component {
public:
    static constexpr double LoadTime = 1.0;
    static constexpr double ReloadTime = 0.05;
    // Percent of the opening price paid at each step.
    static constexpr double FillingRate = 5.0;

    EntityFillOpener();
    ~EntityFillOpener() override;

    // Designer-set fields: _selectableArea, _progressBar, _priceDisplay.
    static void Describe(Engine::Fields<EntityFillOpener>& f);

    void Init(Zelt::Common::Progress::DoubleProgress& progress);
    // Stops following the progress and lets go of it.
    void Destroy();

    Zelt::Time::Timer::ProgressTimer* LoadTimer() const { return _loadTimer.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    void Unfollow();
    void Show();
    void OpenerProgressOnChanged(double current, double target);
    void SelectableAreaOnSelectionChanged(bool isSelected);
    void LoadTimerOnCompleted();

    Engine::WeakRef<Selectable::PlayerSelectableArea> _selectableArea;
    Engine::WeakRef<Zelt::UI::ProgressBars::ProgressBar> _progressBar;
    Engine::WeakRef<Zelt::Localization::Localized> _priceDisplay;
    Zelt::Common::Progress::DoubleProgress* _openerProgress = nullptr;
    std::unique_ptr<Zelt::Time::Timer::ProgressTimer> _loadTimer;
    // What is followed now, so that unfollowing reaches the same objects.
    Zelt::Common::Progress::DoubleProgress* _followedProgress = nullptr;
    Engine::WeakRef<Selectable::PlayerSelectableArea> _followedArea;
    bool _isFollowing = false;
};

} // namespace Game::GameWorld::Openable
