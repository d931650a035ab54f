/*
 * Gathers frame time and turns it into ticks, raising the refresh events before the timed ones,
 * and its own before the hub's.
 */
#include "time/timer/TimerTicker.h"

#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"
#include "time/timer/TimerHub.h"

namespace Zelt::Time::Timer {

TimerTicker::TimerTicker(float interval) : _interval(interval) {}

void TimerTicker::Describe(Engine::Fields<TimerTicker>& f) { f.Field("_interval", &TimerTicker::_interval); }

void TimerTicker::OnTick() {
    _tick.Raise();
    TimerHub::Instance()._tick.Raise();
}

void TimerTicker::Update() {
    if (!_isActive) {
        return;
    }
    _deltaTime += Engine::Time::DeltaTime();
    if (_deltaTime >= _interval) {
        const float elapsed = _deltaTime;
        // Reset to 0 without keeping a remainder, because the tick carries everything gathered: at
        // an interval of 0.05, three frames of 0.02 give one tick of 0.06.
        _deltaTime = 0.0f;
        TimerHub& hub = TimerHub::Instance();
        _tick.Raise();
        hub._tick.Raise();
        _timeTick.Raise(elapsed);
        hub._timeTick.Raise(elapsed);
    }
}

} // namespace Zelt::Time::Timer
