/*
 * Hands the base timer display the service place set in the scene, so the bar follows that place's
 * timer.
 */
#include "world/service/ServicePlaceTimerDisplay.h"

#include "engine/serialization/Fields.h"
#include "world/service/ServicePlace.h"

namespace Game::GameWorld::Service {

void ServicePlaceTimerDisplay::Describe(Engine::Fields<ServicePlaceTimerDisplay>& f) {
    // Keeps the base display's own designer-set fields readable beside the one added here.
    f.Include<Zelt::Time::Timer::UI::TemporaryTimerDisplay>();
    f.Field("_servicePlace", &ServicePlaceTimerDisplay::_servicePlace);
}

Zelt::Time::Timer::ITemporary* ServicePlaceTimerDisplay::_temporary() const { return _servicePlace.Get(); }

} // namespace Game::GameWorld::Service
