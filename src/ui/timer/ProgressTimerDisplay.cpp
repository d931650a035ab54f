/*
 * Adds the source reference to the inherited fields; the base class reaches the timer through the
 * _temporary override.
 */
#include "ui/timer/ProgressTimerDisplay.h"

#include "engine/serialization/Fields.h"

namespace Zelt::Time::Timer::UI {

void ProgressTimerDisplay::Describe(Engine::Fields<ProgressTimerDisplay>& f) {
    f.Include<TemporaryTimerDisplay>();
    f.Field("_temporaryBehaviour", &ProgressTimerDisplay::_temporaryBehaviour);
}

} // namespace Zelt::Time::Timer::UI
