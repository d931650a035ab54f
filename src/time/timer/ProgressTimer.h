#pragma once

#include "engine/core/Event.h"
#include "time/timer/ITimer.h"
#include "time/timer/data/ProgressTimerData.h"

namespace Zelt::Time::Timer {

class TimerHub;

// A countdown on game time: it only moves by the time the ticker reports (through the TimerHub,
// so a ticker built after the timer, or one that replaced the old after a scene reload, counts
// too), and it freezes while no ticker is on or no frames run. When the count runs out it raises
// Stopped and then Completed; it has already left the hub by then, so a Completed handler may
// start it again.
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
    void TimerHubOnTimeTick(float elapsed);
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
    TimerHub& _timerHub;
};

} // namespace Zelt::Time::Timer
