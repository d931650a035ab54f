/*
 * Counts down by subtracting elapsed game time, with hub ticks and Reduce both going through
 * CountStep, so either can finish the timer. Start joins the hub and Stop leaves it; a flag keeps
 * the two calls paired, and the destructor leaves too, so the hub never calls a dead timer.
 */
#include "time/timer/ProgressTimer.h"

#include <algorithm>

#include "time/timer/TimerHub.h"

namespace Zelt::Time::Timer {

ProgressTimer::ProgressTimer() : _timerHub(TimerHub::Instance()) {}

ProgressTimer::ProgressTimer(const Data::ProgressTimerData& data) : ProgressTimer() {
    if (data.IsActive) {
        Start(data.TargetTime, data.LeftTime);
    }
}

ProgressTimer::~ProgressTimer() { Unsubscribe(); }

double ProgressTimer::GetProgress() const { return _targetTime != 0.0 ? _leftTime / _targetTime : 1.0; }

void ProgressTimer::Start(double targetSeconds) { Start(targetSeconds, targetSeconds); }

void ProgressTimer::Start(double targetSeconds, double leftSeconds) {
    _targetTime = targetSeconds;
    if (leftSeconds <= 0.0) {
        // A stopped timer has 0 left, so this empty step takes the finishing branch, where Stop
        // returns early and only Completed is raised.
        CountStep(0.0f);
        return;
    }
    _isActive = true;
    // Start(60, 90) leaves 60 seconds, which keeps the progress from exceeding 1.
    _leftTime = std::min(targetSeconds, leftSeconds);
    Subscribe();
    _started.Raise();
}

void ProgressTimer::Reduce(double seconds) {
    if (_isActive) {
        CountStep(static_cast<float>(seconds));
    }
}

void ProgressTimer::Stop() {
    if (!_isActive) {
        return;
    }
    // The state is reset before the event goes out, so a Stopped handler sees an inactive timer
    // with 0 left.
    Unsubscribe();
    _isActive = false;
    _leftTime = 0.0;
    _stopped.Raise();
}

void ProgressTimer::Complete() {
    if (!_isActive) {
        return;
    }
    Stop();
    _completed.Raise();
}

Data::ProgressTimerData ProgressTimer::GetData() const {
    return Data::ProgressTimerData{_isActive, _targetTime, _leftTime};
}

void ProgressTimer::TimerHubOnTimeTick(float elapsed) { CountStep(elapsed); }

void ProgressTimer::CountStep(float elapsed) {
    // Any overshoot is dropped: with 0.03 left, a step of 0.05 gives -0.02, and Stop sets it back
    // to 0.
    _leftTime -= elapsed;
    if (_leftTime <= 0.0) {
        Stop();
        _completed.Raise();
        return;
    }
    _tick.Raise(_leftTime);
}

void ProgressTimer::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    _timerHub.TimeTick().Add<&ProgressTimer::TimerHubOnTimeTick>(this);
    _isSubscribed = true;
}

void ProgressTimer::Unsubscribe() {
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    _timerHub.TimeTick().Remove<&ProgressTimer::TimerHubOnTimeTick>(this);
}

} // namespace Zelt::Time::Timer
