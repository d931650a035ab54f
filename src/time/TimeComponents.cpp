#include "time/TimeComponents.h"

#include "engine/serialization/ComponentRegistry.h"
#include "time/PauseGame.h"
#include "time/timer/TimerTicker.h"

namespace Zelt::Time {

void RegisterTimeComponents(Engine::ComponentRegistry& registry) {
    // The first type of the list stands for all of them.
    if (registry.Find(Engine::ComponentTypeOf<PauseGame>()) != nullptr) {
        return;
    }
    // One registration per line, so that additions from several hands merge cleanly.
    registry.Register<PauseGame>();
    registry.Register<Timer::TimerTicker>();
}

} // namespace Zelt::Time
