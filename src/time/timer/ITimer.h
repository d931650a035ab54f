#pragma once

#include "engine/core/Event.h"

namespace Zelt::Time::Timer {

// A countdown. Stopped (IsActive false, LeftTime 0) or running; Started and Stopped mark the
// changes between the two, Tick reports the seconds left at every refresh while running.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual Engine::EventSource<>& Started() = 0;
    virtual Engine::EventSource<>& Stopped() = 0;
    virtual Engine::EventSource<double>& Tick() = 0;

    virtual bool IsActive() const = 0;
    // Seconds left as of the last refresh; 0 when stopped.
    virtual double LeftTime() const = 0;
    // The share of the period still to run: 1 at the start, falling to 0.
    virtual double GetProgress() const = 0;

    virtual void Stop() = 0;
    // Takes seconds off a running timer; a stopped timer ignores it.
    virtual void Reduce(double seconds) = 0;
};

} // namespace Zelt::Time::Timer
