#include "time/timer/TimerAcceleration.h"

namespace Zelt::Time::Timer {

TimerAcceleration::TimerAcceleration(float time) : _time(time) {}

void TimerAcceleration::Awake() {
    if (Common::Selectable::ISelectable* selectable = _selectable()) {
        selectable->Selected().Add<&TimerAcceleration::SelectableOnSelected>(this);
    }
}

void TimerAcceleration::OnDestroy() {
    if (Common::Selectable::ISelectable* selectable = _selectable()) {
        selectable->Selected().Remove<&TimerAcceleration::SelectableOnSelected>(this);
    }
}

// A tap on an object that has no timer yet has nothing to cut short.
void TimerAcceleration::SelectableOnSelected() {
    ITemporary* temporary = _temporary();
    ITimer* timer = temporary != nullptr ? temporary->Timer() : nullptr;
    if (timer == nullptr) {
        return;
    }
    timer->Reduce(_time);
    _accelerated.Raise();
}

} // namespace Zelt::Time::Timer
