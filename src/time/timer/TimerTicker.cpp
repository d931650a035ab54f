#include "time/timer/TimerTicker.h"

#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"

namespace Zelt::Time::Timer {

TimerTicker::TimerTicker(float interval) : _interval(interval) {}

void TimerTicker::Describe(Engine::Fields<TimerTicker>& f) { f.Field("_interval", &TimerTicker::_interval); }

void TimerTicker::OnTick() { _tick.Raise(); }

void TimerTicker::Update() {
    if (!_isActive) {
        return;
    }
    _deltaTime += Engine::Time::DeltaTime();
    if (_deltaTime >= _interval) {
        _tick.Raise();
        _timeTick.Raise(_deltaTime);
        _deltaTime = 0.0f;
    }
}

} // namespace Zelt::Time::Timer
