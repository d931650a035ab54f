#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Components {

// A loading spinner that turns in steps: every _tickTime seconds the panel turns by -30 degrees
// about its Z axis, the count of steps running 0 to 12 and round again. Enabling it puts the
// panel back upright.
class LoadingAnimation : public Engine::Component {
public:
    static constexpr float StepDegrees = -30.0f;
    static constexpr int LastTick = 12;

    int TickCount() const { return _tickCount; }

    // Designer-set fields: _animationPanel, _tickTime.
    static void Describe(Engine::Fields<LoadingAnimation>& f);

    void OnEnable() override;
    void Update() override;

private:
    Engine::WeakRef<Engine::Node> _animationPanel;
    float _tickTime = 0.1f;
    float _currentTime = 0.0f;
    int _tickCount = 0;
};

} // namespace Zelt::UI::Components
