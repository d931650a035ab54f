/*
 * Keeps a start and an end date and works out the time left from the clock at each refresh, so
 * late or missed ticks add no drift. Both Add forms and Reduce set or move the dates and then call
 * Refresh, which either raises Tick or, once the end is reached, calls Stop. The hub subscription
 * lasts from a start to the next Stop or to destruction.
 */
#include "time/timer/TimeTimer.h"

#include "engine/core/Clock.h"
#include "time/timer/TimerHub.h"

namespace Zelt::Time::Timer {

namespace {

Engine::DateTime Now() { return Engine::Clock::Current().Now(); }

} // namespace

TimeTimer::TimeTimer() : _startTime(Now()), _timerHub(TimerHub::Instance()) {}

TimeTimer::TimeTimer(const Data::TimerData& data) : TimeTimer() { Add(data); }

TimeTimer::~TimeTimer() { Unsubscribe(); }

double TimeTimer::TargetTime() const { return _endTime.SecondsSince(_startTime); }

double TimeTimer::GetProgress() const { return _leftTime / TargetTime(); }

void TimeTimer::Add(const Data::TimerData& data) {
    const Engine::DateTime now = Now();
    Data::TimerData restored = data;
    // An unset end becomes now and so fails the check below, while an unset start with a future
    // end makes the period begin now.
    if (restored.EndDate == 0) {
        restored.EndDate = now.ToFileTime();
    }
    if (restored.StartDate == 0) {
        restored.StartDate = now.ToFileTime();
    }
    // This check comes before any member is written, which is what leaves the timer untouched by a
    // rejected record.
    if (now.ToFileTime() >= restored.EndDate || !restored.IsActive) {
        return;
    }
    _startTime = Engine::DateTime::FromFileTime(restored.StartDate);
    _endTime = Engine::DateTime::FromFileTime(restored.EndDate);
    _isActive = true;
    Subscribe();
    _started.Raise();
    Refresh();
}

void TimeTimer::Add(double seconds) {
    if (_isActive) {
        // Only the end moves, so the target grows too: a 60 s period with 20 s left becomes, after
        // 30 more, a 90 s period with 50 s left.
        _endTime = _endTime.AddSeconds(seconds);
    } else {
        const Engine::DateTime now = Now();
        _isActive = true;
        _startTime = now;
        _endTime = now.AddSeconds(seconds);
        Subscribe();
        _started.Raise();
    }
    Refresh();
}

void TimeTimer::Reduce(double seconds) {
    if (!_isActive) {
        return;
    }
    // Taking off more than is left puts the end behind now, and the Refresh below then stops the
    // timer at once.
    _endTime = _endTime.AddSeconds(-seconds);
    Refresh();
}

void TimeTimer::Stop() {
    _isActive = false;
    _leftTime = 0.0;
    Unsubscribe();
    _stopped.Raise();
}

Data::TimerData TimeTimer::GetData() const {
    Data::TimerData data;
    data.IsActive = _isActive;
    data.StartDate = _startTime.ToFileTime();
    data.EndDate = _isActive ? _endTime.ToFileTime() : Now().ToFileTime();
    return data;
}

void TimeTimer::TimerHubOnTick() { Refresh(); }

void TimeTimer::Refresh() {
    const Engine::DateTime now = Now();
    if (now >= _endTime) {
        Stop();
        return;
    }
    _leftTime = _endTime.SecondsSince(now);
    _tick.Raise(_leftTime);
}

// A timer restored or started twice still refreshes once per tick.
void TimeTimer::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    _timerHub.Tick().Add<&TimeTimer::TimerHubOnTick>(this);
    _isSubscribed = true;
}

void TimeTimer::Unsubscribe() {
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    _timerHub.Tick().Remove<&TimeTimer::TimerHubOnTick>(this);
}

} // namespace Zelt::Time::Timer
