#pragma once

#include "engine/scene/Component.h"
#include "time/timer/ITimer.h"

namespace Zelt::Time::Timer::UI {

// The holder through which a window or panel hands a timer to the display pieces under it.
// It does not own the timer: whoever calls Init keeps the timer alive while the pieces use it.
class TimerDisplay : public Engine::Component {
public:
    void Init(ITimer& timer) { _timer = &timer; }
    // nullptr until Init.
    ITimer* Timer() const { return _timer; }

private:
    ITimer* _timer = nullptr;
};

} // namespace Zelt::Time::Timer::UI
