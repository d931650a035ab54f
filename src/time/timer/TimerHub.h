#pragma once

#include "engine/core/Event.h"

namespace Zelt::Time::Timer {

class TimerTicker;

// Where the timers listen for ticks. It lives for the whole process, so a timer may be built
// before any TimerTicker exists (the game state, with its timers, is loaded before the game scene
// and its ticker) and keeps ticking when a scene reload replaces the ticker: whichever ticker
// runs raises these events along with its own, once per tick.
// Timers subscribe while they run and leave before they go.
class TimerHub {
public:
    // Built at the first call; a timer calls it when constructed, so the hub outlives every timer.
    static TimerHub& Instance();

    TimerHub(const TimerHub&) = delete;
    TimerHub& operator=(const TimerHub&) = delete;

    // Wall-clock timers refresh on it.
    Engine::EventSource<>& Tick() { return _tick; }
    // Progress timers count down by the game time it carries.
    Engine::EventSource<float>& TimeTick() { return _timeTick; }

private:
    friend class TimerTicker;
    TimerHub() = default;

    Engine::Event<> _tick;
    Engine::Event<float> _timeTick;
};

} // namespace Zelt::Time::Timer
