/*
 * Turns a timer's start and stop events into SetIsOn calls. The raw _timer pointer doubles as the
 * subscription flag: it is non-null only between an enable that found a timer and the next
 * StopFollowing.
 */
#include "ui/switches/TimerActivityState.h"

#include "engine/serialization/Fields.h"
#include "time/timer/ITimer.h"
#include "ui/timer/TimerDisplay.h"

namespace Zelt::UI::Switches {

TimerActivityState::~TimerActivityState() { StopFollowing(); }

void TimerActivityState::Describe(Engine::Fields<TimerActivityState>& f) {
    f.Include<State>();
    f.Field("_timerDisplay", &TimerActivityState::_timerDisplay);
}

void TimerActivityState::OnEnable() {
    Time::Timer::UI::TimerDisplay* display = _timerDisplay.Get();
    _timer = display != nullptr ? display->Timer() : nullptr;
    if (_timer == nullptr) {
        return;
    }
    _timer->Started().Add<&TimerActivityState::TimerOnStarted>(this);
    _timer->Stopped().Add<&TimerActivityState::TimerOnStopped>(this);
    // The events report changes only, so a timer that was already running has to be read here
    // once.
    SetIsOn(_timer->IsActive());
}

void TimerActivityState::OnDisable() { StopFollowing(); }

void TimerActivityState::TimerOnStarted() { SetIsOn(true); }

void TimerActivityState::TimerOnStopped() { SetIsOn(false); }

void TimerActivityState::StopFollowing() {
    if (_timer != nullptr) {
        _timer->Started().Remove<&TimerActivityState::TimerOnStarted>(this);
        _timer->Stopped().Remove<&TimerActivityState::TimerOnStopped>(this);
        // Cleared so that the destructor, running after OnDisable, does not touch a timer that may
        // be gone by then.
        _timer = nullptr;
    }
}

} // namespace Zelt::UI::Switches
