/*
 * Frame time gathers in one counter, and a selection becomes a one-second Reduce only once that
 * counter has reached the minimum interval. Awake and OnDestroy pair the subscription, and both go
 * through the weak reference because the selectable may already be gone.
 */
#include "time/timer/AntiClickingTimerAcceleration.h"

#include "engine/scene/Time.h"

namespace Zelt::Time::Timer {

AntiClickingTimerAcceleration::AntiClickingTimerAcceleration(TemporaryBehaviour& temporary,
                                                             Common::Selectable::SelectableBehaviour& selectable)
    : _temporary(&temporary), _selectable(&selectable) {}

void AntiClickingTimerAcceleration::Awake() {
    if (Common::Selectable::SelectableBehaviour* selectable = _selectable.Get()) {
        selectable->Selected().Add<&AntiClickingTimerAcceleration::SelectableOnSelected>(this);
    }
}

void AntiClickingTimerAcceleration::Update() { _offsetTime += Engine::Time::DeltaTime(); }

void AntiClickingTimerAcceleration::OnDestroy() {
    if (Common::Selectable::SelectableBehaviour* selectable = _selectable.Get()) {
        selectable->Selected().Remove<&AntiClickingTimerAcceleration::SelectableOnSelected>(this);
    }
}

void AntiClickingTimerAcceleration::SelectableOnSelected() {
    if (_offsetTime < MinimumTapInterval) {
        return;
    }
    TemporaryBehaviour* temporary = _temporary.Get();
    ITimer* timer = temporary != nullptr ? temporary->Timer() : nullptr;
    if (timer == nullptr) {
        return;
    }
    // The wait restarts only here, so a tap that came too early, or found no timer, does not
    // prolong it. With an accepted tap at 0 s, one at 0.06 s is ignored and one at 0.12 s is
    // accepted.
    _offsetTime = 0.0f;
    timer->Reduce(SecondsPerTap);
    _accelerated.Raise();
}

} // namespace Zelt::Time::Timer
