#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "visitors/interactable/gathering/LimitedGatheringPlace.h"

namespace Zelt::Time::Timer {
class TimerTicker;
}

namespace Game::Interactable::Gathering {

// A limited gathering place whose visitors have arrived once they are within _targetDistance
// of the target point: at each ticker tick those are stopped where they stand and handed on.
class CircleGatheringPlace : public LimitedGatheringPlace {
public:
    static constexpr float DefaultTargetDistance = 5.0f;

    // Designer-set fields: those of LimitedGatheringPlace, _targetDistance, _timerTicker (the
    // scene's ticker when unset).
    static void Describe(Engine::Fields<CircleGatheringPlace>& f);

    float TargetDistance() const { return _targetDistance; }

    void Awake() override;
    void OnDestroy() override;

protected:
    // Straight-line distance to the target point below _targetDistance.
    bool IsInArea(Engine::Vector3 position) const override;

private:
    void TimerTickerOnTick() { FreeVisitorsInArea(); }

    float _targetDistance = DefaultTargetDistance;
    Engine::WeakRef<Zelt::Time::Timer::TimerTicker> _timerTicker;
    Engine::WeakRef<Zelt::Time::Timer::TimerTicker> _subscribedTicker;
};

} // namespace Game::Interactable::Gathering
