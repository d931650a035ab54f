#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/switches/State.h"

namespace Zelt::Time::Timer {
class ITimer;
namespace UI {
class TimerDisplay;
}
} // namespace Zelt::Time::Timer

namespace Zelt::UI::Switches {

// On while the timer of a timer display runs (a countdown badge, a bonus in progress). It reads
// the timer when enabled and follows its Started and Stopped while enabled. The timer is the
// one the display holds at the time of enabling; its owner keeps it alive meanwhile.
class TimerActivityState : public State {
public:
    TimerActivityState() = default;
    ~TimerActivityState() override;
    TimerActivityState(const TimerActivityState&) = delete;
    TimerActivityState& operator=(const TimerActivityState&) = delete;

    // Designer-set fields: _isOn, _timerDisplay.
    static void Describe(Engine::Fields<TimerActivityState>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TimerOnStarted();
    void TimerOnStopped();
    void StopFollowing();

    Engine::WeakRef<Time::Timer::UI::TimerDisplay> _timerDisplay;
    Time::Timer::ITimer* _timer = nullptr;
};

} // namespace Zelt::UI::Switches
