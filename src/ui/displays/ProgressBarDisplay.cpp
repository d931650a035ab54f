/*
 * Moves a progress bar from a timer that it takes out of a TimerDisplay each time it is enabled.
 * OnEnable stores the timer, subscribes to its ticks and draws once; OnDisable undoes the
 * subscription and forgets the timer.
 */
#include "ui/displays/ProgressBarDisplay.h"

#include "engine/serialization/Fields.h"
#include "time/timer/ITimer.h"
#include "ui/progressbars/ProgressBar.h"
#include "ui/timer/TimerDisplay.h"

namespace Zelt::UI::Displays {

void ProgressBarDisplay::Describe(Engine::Fields<ProgressBarDisplay>& f) {
    f.Field("_timerDisplay", &ProgressBarDisplay::_timerDisplay);
    f.Field("_progressBar", &ProgressBarDisplay::_progressBar);
}

void ProgressBarDisplay::OnEnable() {
    Time::Timer::UI::TimerDisplay* holder = _timerDisplay.Get();
    // The timer is looked up at this moment, so it must already be in the holder; with none,
    // nothing is subscribed and OnDisable has nothing to undo.
    _timer = holder != nullptr ? holder->Timer() : nullptr;
    if (_timer == nullptr) {
        return;
    }
    _timer->Tick().Add<&ProgressBarDisplay::TimerOnTick>(this);
    Show();
}

void ProgressBarDisplay::OnDisable() {
    if (_timer != nullptr) {
        _timer->Tick().Remove<&ProgressBarDisplay::TimerOnTick>(this);
        _timer = nullptr;
    }
}

void ProgressBarDisplay::Show() {
    if (ProgressBars::ProgressBar* bar = _progressBar.Get()) {
        bar->SetValue(static_cast<float>(_timer->GetProgress()));
    }
}

// Show needs a non-null _timer, which holds here because the handler is attached just between
// OnEnable and OnDisable.
void ProgressBarDisplay::TimerOnTick(double) { Show(); }

} // namespace Zelt::UI::Displays
