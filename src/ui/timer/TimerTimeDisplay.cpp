/*
 * Turns each tick of a timer into formatted text. OnEnable fetches the timer from its holder and
 * subscribes, TimerOnTick converts the seconds left and hands the string to the text, and
 * OnDisable unsubscribes. A null _timer means nothing is subscribed.
 */
#include "ui/timer/TimerTimeDisplay.h"

#include "engine/serialization/Fields.h"
#include "localization/Localized.h"
#include "time/TimeConvertor.h"
#include "time/timer/ITimer.h"
#include "ui/timer/TimerDisplay.h"

// Stands ahead of Describe because C++ wants an explicit specialization declared before any use
// that would instantiate the general template.
template <>
struct Engine::EnumNames<Zelt::Time::TimeFormat> {
    using TimeFormat = Zelt::Time::TimeFormat;
    static constexpr Engine::EnumName<TimeFormat> Table[] = {
        {"OnlyMinutes", TimeFormat::OnlyMinutes},
        {"TwoValuesWithText", TimeFormat::TwoValuesWithText},
        {"ThreeValuesWithText", TimeFormat::ThreeValuesWithText},
        {"MinutesWithText", TimeFormat::MinutesWithText},
        {"UpToTwoValuesWithText", TimeFormat::UpToTwoValuesWithText},
        {"OnlyHoursMinutes", TimeFormat::OnlyHoursMinutes},
        {"HoursMinutesWithText", TimeFormat::HoursMinutesWithText},
        {"TwoValuesWithoutText", TimeFormat::TwoValuesWithoutText},
        {"HoursMinutesWithoutText", TimeFormat::HoursMinutesWithoutText},
    };
};

namespace Zelt::Time::Timer::UI {

void TimerTimeDisplay::Describe(Engine::Fields<TimerTimeDisplay>& f) {
    f.Field("_timerDisplay", &TimerTimeDisplay::_timerDisplay);
    f.Field("_timerRenderer", &TimerTimeDisplay::_timerRenderer);
    f.Field("_timeFormatType", &TimerTimeDisplay::_timeFormatType);
}

void TimerTimeDisplay::OnEnable() {
    TimerDisplay* holder = _timerDisplay.Get();
    // Fetched anew on each enable, so a timer given to the holder by a later Init is picked up at
    // the next enable.
    _timer = holder != nullptr ? holder->Timer() : nullptr;
    if (_timer != nullptr) {
        // Only ticks write the text; until the first one it keeps what it showed before.
        _timer->Tick().Add<&TimerTimeDisplay::TimerOnTick>(this);
    }
}

void TimerTimeDisplay::OnDisable() {
    if (_timer != nullptr) {
        _timer->Tick().Remove<&TimerTimeDisplay::TimerOnTick>(this);
        // Forgetting the timer makes a second OnDisable harmless and leaves no pointer to a timer
        // whose owner may destroy it.
        _timer = nullptr;
    }
}

void TimerTimeDisplay::TimerOnTick(double leftSeconds) {
    if (Localization::Localized* text = _timerRenderer.Get()) {
        text->SetValue(TimeConvertor::ToString(leftSeconds, _timeFormatType));
    }
}

} // namespace Zelt::Time::Timer::UI
