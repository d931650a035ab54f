#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "time/timer/ITimer.h"
#include "time/timer/data/TimerData.h"

namespace Zelt::Time::Timer {

class TimerHub;

// A countdown on the wall clock: a period from StartTime to EndTime on the local clock. It
// keeps running while the application is paused or closed, and is saved as two file times.
// While running it refreshes at every tick of whichever TimerTicker runs (through the TimerHub),
// whether that ticker was built before or after the timer. While no ticker runs it still starts,
// stops and refreshes on Add and Reduce, but notices its end only at such a refresh.
class TimeTimer : public ITimer {
public:
    TimeTimer();
    explicit TimeTimer(const Data::TimerData& data);
    ~TimeTimer() override;
    TimeTimer(const TimeTimer&) = delete;
    TimeTimer& operator=(const TimeTimer&) = delete;

    Engine::EventSource<>& Started() override { return _started; }
    Engine::EventSource<>& Stopped() override { return _stopped; }
    Engine::EventSource<double>& Tick() override { return _tick; }

    bool IsActive() const override { return _isActive; }
    double LeftTime() const override { return _leftTime; }
    Engine::DateTime StartTime() const { return _startTime; }
    Engine::DateTime EndTime() const { return _endTime; }
    // The length of the current period in seconds (it grows with Add on a running timer).
    double TargetTime() const;

    // LeftTime / TargetTime, unguarded: a period of length 0 reads as not a number.
    double GetProgress() const override;

    // Restores a saved period. An end that is not in the future, or a record not marked
    // active, leaves the timer as it was and raises nothing.
    void Add(const Data::TimerData& data);
    // Starts a period of that length, or lengthens the running one; then refreshes.
    void Add(double seconds);
    void Reduce(double seconds) override;
    // Stops whether running or not, and raises Stopped either way.
    void Stop() override;

    // A running timer saves EndTime itself, however long ago it last refreshed (the time left is
    // only as fresh as the last tick); a stopped timer saves "now" as its end.
    Data::TimerData GetData() const;

private:
    void TimerHubOnTick();
    void Refresh();
    void Subscribe();
    void Unsubscribe();

    Engine::Event<> _started;
    Engine::Event<> _stopped;
    Engine::Event<double> _tick;
    bool _isActive = false;
    bool _isSubscribed = false;
    Engine::DateTime _startTime;
    Engine::DateTime _endTime = Engine::DateTime::MinValue();
    double _leftTime = 0.0;
    TimerHub& _timerHub;
};

} // namespace Zelt::Time::Timer
