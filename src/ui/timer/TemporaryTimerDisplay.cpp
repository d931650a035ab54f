/*
 * Drives a progress bar from a timer's events. _timer is the timer being shown, while _followed is
 * the one subscribed to and is null while disabled. TakeTimer sets the bar's first look, and the
 * event handlers keep it current after that.
 */
#include "ui/timer/TemporaryTimerDisplay.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "time/timer/ITemporary.h"
#include "time/timer/ITimer.h"
#include "ui/progressbars/ProgressBar.h"

namespace Zelt::Time::Timer::UI {

void TemporaryTimerDisplay::Describe(Engine::Fields<TemporaryTimerDisplay>& f) {
    f.Field("_progressBar", &TemporaryTimerDisplay::_progressBar);
    f.Field("_isActiveWait", &TemporaryTimerDisplay::_isActiveWait);
}

void TemporaryTimerDisplay::Awake() { TakeTimer(); }

void TemporaryTimerDisplay::OnEnable() {
    if (_timer == nullptr) {
        TakeTimer();
    }
    // The _followed check keeps a repeated enable from adding the handlers twice.
    if (_timer != nullptr && _followed == nullptr) {
        _timer->Tick().Add<&TemporaryTimerDisplay::TimerOnTick>(this);
        _timer->Started().Add<&TemporaryTimerDisplay::TimerOnStarted>(this);
        _timer->Stopped().Add<&TemporaryTimerDisplay::TimerOnStopped>(this);
        _followed = _timer;
    }
}

void TemporaryTimerDisplay::OnDisable() {
    if (_followed != nullptr) {
        _followed->Tick().Remove<&TemporaryTimerDisplay::TimerOnTick>(this);
        _followed->Started().Remove<&TemporaryTimerDisplay::TimerOnStarted>(this);
        _followed->Stopped().Remove<&TemporaryTimerDisplay::TimerOnStopped>(this);
        _followed = nullptr;
    }
}

void TemporaryTimerDisplay::TakeTimer() {
    const ITemporary* temporary = _temporary();
    // _timer stays null if the object or its timer is absent, which lets the next OnEnable try
    // again. The bar is left untouched in that case.
    _timer = temporary != nullptr ? temporary->Timer() : nullptr;
    if (_timer == nullptr) {
        return;
    }
    if (_timer->IsActive()) {
        // A running timer raised Started before anyone here listened, so its handler is called by
        // hand.
        TimerOnStarted();
    } else {
        UpdateVisibility();
    }
}

void TemporaryTimerDisplay::UpdateVisibility() {
    if (Zelt::UI::ProgressBars::ProgressBar* bar = _progressBar.Get()) {
        bar->GetNode().SetActive(_isActiveWait || (_timer != nullptr && _timer->IsActive()));
    }
}

void TemporaryTimerDisplay::ShowProgress() {
    if (Zelt::UI::ProgressBars::ProgressBar* bar = _progressBar.Get()) {
        // Needs a non-null _timer: callers are the timer's own events and TakeTimer after its null
        // check.
        bar->SetValue(static_cast<float>(_timer->GetProgress()));
    }
}

void TemporaryTimerDisplay::TimerOnStarted() {
    // The value is set before the node is shown, so the bar does not appear with the previous
    // run's progress.
    ShowProgress();
    UpdateVisibility();
}

void TemporaryTimerDisplay::TimerOnTick(double) { ShowProgress(); }

// Hides the bar only if IsActive is already false when Stopped is raised, since visibility is read
// from the timer, not from the event.
void TemporaryTimerDisplay::TimerOnStopped() { UpdateVisibility(); }

} // namespace Zelt::Time::Timer::UI
