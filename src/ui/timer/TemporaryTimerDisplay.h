#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::ProgressBars {
class ProgressBar;
}

namespace Zelt::Time::Timer {
class ITemporary;
class ITimer;
} // namespace Zelt::Time::Timer

namespace Zelt::Time::Timer::UI {

// Shows the progress of an object's timer on a bar while the timer runs: the bar's node is
// shown while the timer runs (always, with _isActiveWait) and its value follows every tick
// while this component is enabled. The timer is taken when the component is created, or when
// it is enabled if the object had none yet; it must outlive the component.
class TemporaryTimerDisplay : public Engine::Component {
public:
    // Designer-set fields: _progressBar, _isActiveWait.
    static void Describe(Engine::Fields<TemporaryTimerDisplay>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    TemporaryTimerDisplay() = default;

    // The object whose timer is shown; nullptr when there is none (any more).
    virtual ITemporary* _temporary() const = 0;

private:
    void TakeTimer();
    void UpdateVisibility();
    void ShowProgress();
    void TimerOnStarted();
    void TimerOnTick(double leftSeconds);
    void TimerOnStopped();

    Engine::WeakRef<Zelt::UI::ProgressBars::ProgressBar> _progressBar;
    bool _isActiveWait = false;
    ITimer* _timer = nullptr;
    ITimer* _followed = nullptr;
};

} // namespace Zelt::Time::Timer::UI
