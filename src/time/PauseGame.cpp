/*
 * Measures the time between a pause and the following resume, announces it through _pauseEnded and
 * then ticks the timer ticker, so listeners run before the timers catch up.
 */
#include "time/PauseGame.h"

#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "time/timer/TimerTicker.h"

namespace Zelt {

void PauseGame::OnAwake() {
    _timerTicker = Time::Timer::TimerTicker::Instance();
    Engine::Application::PauseChanged().Add<&PauseGame::ApplicationOnPauseChanged>(this);
}

// A duplicate that removed itself never subscribed; removing it again does nothing.
void PauseGame::OnDestroy() { Engine::Application::PauseChanged().Remove<&PauseGame::ApplicationOnPauseChanged>(this); }

void PauseGame::ApplicationOnPauseChanged(bool paused) {
    if (paused) {
        _isPause = true;
        _pauseTime = Engine::Clock::Current().Now();
        return;
    }
    // A resume with no pause before it is ignored, as _pauseTime would hold no start to measure
    // from.
    if (!_isPause) {
        return;
    }
    _isPause = false;
    _pauseEnded.Raise(Engine::Clock::Current().Now().SecondsSince(_pauseTime));
    if (Time::Timer::TimerTicker* ticker = _timerTicker.Get()) {
        ticker->OnTick();
    }
}

} // namespace Zelt
