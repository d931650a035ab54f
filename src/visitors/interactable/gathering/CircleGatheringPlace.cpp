/*
 * Ties the area check of the base class to a ticker: Awake finds the ticker and subscribes, each
 * tick frees the visitors in range, and OnDestroy unsubscribes.
 */
#include "visitors/interactable/gathering/CircleGatheringPlace.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "time/timer/TimerTicker.h"

namespace Game::Interactable::Gathering {

void CircleGatheringPlace::Describe(Engine::Fields<CircleGatheringPlace>& f) {
    f.Include<LimitedGatheringPlace>();
    f.Field("_targetDistance", &CircleGatheringPlace::_targetDistance);
    f.Field("_timerTicker", &CircleGatheringPlace::_timerTicker);
}

void CircleGatheringPlace::Awake() {
    LimitedGatheringPlace::Awake();
    // The ticker actually used is remembered apart from the designer's field, which may be unset,
    // so that OnDestroy unsubscribes from the same one.
    _subscribedTicker = FindTicker(_timerTicker);
    if (Zelt::Time::Timer::TimerTicker* ticker = _subscribedTicker.Get()) {
        ticker->Tick().Add<&CircleGatheringPlace::TimerTickerOnTick>(this);
    }
}

void CircleGatheringPlace::OnDestroy() {
    if (Zelt::Time::Timer::TimerTicker* ticker = _subscribedTicker.Get()) {
        ticker->Tick().Remove<&CircleGatheringPlace::TimerTickerOnTick>(this);
    }
    _subscribedTicker.Reset();
}

bool CircleGatheringPlace::IsInArea(Engine::Vector3 position) const {
    // The comparison is strict: at a target distance of 5, a visitor 4.9 away has arrived and one
    // exactly 5 away has not.
    return Engine::Vector3::Distance(position, TargetPoint().Position()) < _targetDistance;
}

} // namespace Game::Interactable::Gathering
