#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "time/TimeFormat.h"

namespace Zelt::Localization {
class Localized;
}

namespace Zelt::Time::Timer {
class ITimer;
}

namespace Zelt::Time::Timer::UI {

class TimerDisplay;

// Writes the time left on the timer of a TimerDisplay at every tick, in _timeFormatType. It
// takes the timer when enabled; the timer must outlive the time it is enabled.
class TimerTimeDisplay : public Engine::Component {
public:
    // Designer-set fields: _timerDisplay, _timerRenderer, _timeFormatType.
    static void Describe(Engine::Fields<TimerTimeDisplay>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void TimerOnTick(double leftSeconds);

    Engine::WeakRef<TimerDisplay> _timerDisplay;
    Engine::WeakRef<Localization::Localized> _timerRenderer;
    TimeFormat _timeFormatType = TimeFormat::OnlyMinutes;
    ITimer* _timer = nullptr;
};

} // namespace Zelt::Time::Timer::UI
