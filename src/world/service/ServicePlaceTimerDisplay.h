#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/timer/TemporaryTimerDisplay.h"

namespace Game::GameWorld::Service {

class ServicePlace;

// The progress of a service place's service on a bar, shown while a visitor is being served.
// The place's timer exists once the place is set up; the display takes it when it is next
// enabled after that.
class ServicePlaceTimerDisplay : public Zelt::Time::Timer::UI::TemporaryTimerDisplay {
public:
    // Designer-set fields: _progressBar, _isActiveWait, _servicePlace.
    static void Describe(Engine::Fields<ServicePlaceTimerDisplay>& f);

protected:
    Zelt::Time::Timer::ITemporary* _temporary() const override;

private:
    Engine::WeakRef<ServicePlace> _servicePlace;
};

} // namespace Game::GameWorld::Service
