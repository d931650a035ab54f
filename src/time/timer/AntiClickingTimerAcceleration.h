#pragma once

#include "common/selectable/SelectableBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "time/timer/TemporaryBehaviour.h"

namespace Zelt::Time::Timer {

// Like TimerAcceleration with a fixed second per tap, but it ignores taps that come less than
// 0.1 s (of game time) after the last accepted one, and also those in the first 0.1 s after
// it was created, so that a burst of clicks cannot drain a timer. Either referenced component
// may be destroyed first; this one then stops acting on it.
class AntiClickingTimerAcceleration : public Engine::Component {
public:
    AntiClickingTimerAcceleration(TemporaryBehaviour& temporary, Common::Selectable::SelectableBehaviour& selectable);

    Engine::EventSource<>& Accelerated() { return _accelerated; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr float MinimumTapInterval = 0.1f;
    static constexpr double SecondsPerTap = 1.0;

    void SelectableOnSelected();

    Engine::WeakRef<TemporaryBehaviour> _temporary;
    Engine::WeakRef<Common::Selectable::SelectableBehaviour> _selectable;
    float _offsetTime = 0.0f;
    Engine::Event<> _accelerated;
};

} // namespace Zelt::Time::Timer
