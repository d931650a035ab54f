#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Time::Timer {

// The one clock that drives every timer. It collects the frames' game time and, once at least
// _interval has gathered, raises Tick (wall-clock timers refresh) and then TimeTick with the
// whole gathered time (progress timers count down by it). So there is at most one tick per
// frame, and a long frame gives one tick that carries all of its time.
//
// The timers themselves listen on the TimerHub, which the ticker raises together with its own
// events (Tick, hub Tick, TimeTick, hub TimeTick), so timers built before the ticker, or before a
// scene reload brought a new one, tick all the same. The singleton rule keeps it to one ticker.
//
// It starts switched off: nothing is refreshed until the world has been built and SetActive(true)
// is called. While off, the gathered time stays as it was.
class TimerTicker : public Common::SingletonBehaviour<TimerTicker> {
public:
    // interval: the shortest time between two ticks, in seconds. [Limit: >= 0]
    explicit TimerTicker(float interval = 0.05f);

    // Designer-set fields: _interval.
    static void Describe(Engine::Fields<TimerTicker>& f);

    Engine::EventSource<>& Tick() { return _tick; }
    Engine::EventSource<float>& TimeTick() { return _timeTick; }

    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }
    float Interval() const { return _interval; }

    // Raises Tick at once, outside the rhythm, so wall-clock timers catch up (after a pause).
    void OnTick();

    void Update() override;

private:
    float _interval;
    float _deltaTime = 0.0f;
    bool _isActive = false;
    Engine::Event<> _tick;
    Engine::Event<float> _timeTick;
};

} // namespace Zelt::Time::Timer
