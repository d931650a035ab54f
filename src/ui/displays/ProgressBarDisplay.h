#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::Time::Timer {
class ITimer;
}
namespace Zelt::Time::Timer::UI {
class TimerDisplay;
}
namespace Zelt::UI::ProgressBars {
class ProgressBar;
}

namespace Zelt::UI::Displays {

// Shows the progress of the timer handed to a TimerDisplay on a bar: once when enabled and at
// every tick while enabled. The timer must outlive the time this display is enabled.
class ProgressBarDisplay : public Engine::Component {
public:
    // Designer-set fields: _timerDisplay, _progressBar.
    static void Describe(Engine::Fields<ProgressBarDisplay>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void TimerOnTick(double leftSeconds);

    Engine::WeakRef<Time::Timer::UI::TimerDisplay> _timerDisplay;
    Engine::WeakRef<ProgressBars::ProgressBar> _progressBar;
    Time::Timer::ITimer* _timer = nullptr;
};

} // namespace Zelt::UI::Displays
