#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "time/timer/TemporaryBehaviour.h"
#include "ui/timer/TemporaryTimerDisplay.h"

namespace Zelt::Time::Timer::UI {

// The TemporaryTimerDisplay for any TemporaryBehaviour in the scene.
class ProgressTimerDisplay : public TemporaryTimerDisplay {
public:
    // Designer-set fields: _progressBar, _isActiveWait, _temporaryBehaviour.
    static void Describe(Engine::Fields<ProgressTimerDisplay>& f);

protected:
    ITemporary* _temporary() const override { return _temporaryBehaviour.Get(); }

private:
    Engine::WeakRef<TemporaryBehaviour> _temporaryBehaviour;
};

} // namespace Zelt::Time::Timer::UI
