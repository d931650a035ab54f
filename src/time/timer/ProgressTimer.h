#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "time/timer/ITimer.h"
#include "time/timer/data/ProgressTimerData.h"

namespace Zelt::Time::Timer {

class TimerTicker;

// A countdown on game time: it only moves by the time the ticker reports, so it freezes while
// the ticker is off or no frames run. When the count runs out it raises Stopped and then
// Completed; it has already left the ticker by then, so a Completed handler may start it again.
// Constructed while there is no ticker, it never counts down by itself (Reduce still works).
// The ticker may be destroyed first: the timer then just stops hearing from it.
class ProgressTimer : public ITimer {
public:
    ProgressTimer();
    explicit ProgressTimer(const Data::ProgressTimerData& data);
    ~ProgressTimer() override;
    ProgressTimer(const ProgressTimer&) = delete;
    ProgressTimer& operator=(const ProgressTimer&) = delete;

    Engine::EventSource<>& Started() override { return _started; }
    Engine::EventSource<>& Stopped() override { return _stopped; }
    Engine::EventSource<double>& Tick() override { return _tick; }
    Engine::EventSource<>& Completed() { return _completed; }

    bool IsActive() const override { return _isActive; }
    double TargetTime() const { return _targetTime; }
    double LeftTime() const override { return _leftTime; }
    // LeftTime / TargetTime, and 1 for a timer whose target is 0.
    double GetProgress() const override;

    void Start(double targetSeconds);
    // The time left is capped at the target. With nothing left, a stopped timer raises
    // Completed alone and stays stopped. Callers start a timer only while it is stopped.
    void Start(double targetSeconds, double leftSeconds);
    // Counts the seconds off at once, as a tick of that length would (in single precision).
    void Reduce(double seconds) override;
    // Only a running timer stops and raises Stopped.
    void Stop() override;
    // Only a running timer: Stop, then Completed.
    void Complete();

    Data::ProgressTimerData GetData() const;

private:
    void TimerTickerOnTimeTick(float elapsed);
    void CountStep(float elapsed);
    void Subscribe();
    void Unsubscribe();

    Engine::Event<> _started;
    Engine::Event<> _stopped;
    Engine::Event<double> _tick;
    Engine::Event<> _completed;
    bool _isActive = false;
    bool _isSubscribed = false;
    double _targetTime = 0.0;
    double _leftTime = 0.0;
    Engine::WeakRef<TimerTicker> _timerTicker;
};

} // namespace Zelt::Time::Timer
