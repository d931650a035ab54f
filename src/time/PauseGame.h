#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace Zelt::Time::Timer {
class TimerTicker;
}

namespace Zelt {

// Notices the application going to the background and coming back. On the way back it raises
// PauseEnded with the wall-clock seconds spent away, then makes the timer ticker tick once at
// once, so that every running wall-clock timer catches up before the next frame. The ticker is
// the one that existed when this component woke; without one, only PauseEnded is raised.
class PauseGame : public Common::SingletonBehaviour<PauseGame> {
public:
    Engine::EventSource<double>& PauseEnded() { return _pauseEnded; }

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void ApplicationOnPauseChanged(bool paused);

    Engine::Event<double> _pauseEnded;
    bool _isPause = false;
    Engine::DateTime _pauseTime;
    Engine::WeakRef<Time::Timer::TimerTicker> _timerTicker;
};

} // namespace Zelt
