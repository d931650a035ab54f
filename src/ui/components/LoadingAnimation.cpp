/*
 * Accumulates frame time and turns a panel by one fixed step whenever the tick time is reached.
 */
#include "ui/components/LoadingAnimation.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/serialization/Fields.h"

namespace Zelt::UI::Components {

void LoadingAnimation::Describe(Engine::Fields<LoadingAnimation>& f) {
    f.Field("_animationPanel", &LoadingAnimation::_animationPanel);
    f.Field("_tickTime", &LoadingAnimation::_tickTime);
}

void LoadingAnimation::OnEnable() {
    if (Engine::Node* panel = _animationPanel.Get()) {
        panel->SetLocalRotation(Engine::Quaternion::Identity());
    }
}

void LoadingAnimation::Update() {
    _currentTime += Engine::Time::DeltaTime();
    if (_currentTime < _tickTime) {
        return;
    }
    // Time beyond the tick is dropped, and a frame makes one step at most: with a tick of 0.1 and
    // frames of 0.04, the step comes at 0.12 and counting restarts from 0.
    _currentTime = 0.0f;
    _tickCount = _tickCount >= LastTick ? 0 : _tickCount + 1;
    if (Engine::Node* panel = _animationPanel.Get()) {
        panel->SetLocalRotation(panel->LocalRotation() * Engine::Quaternion::Euler(0.0f, 0.0f, StepDegrees));
    }
}

} // namespace Zelt::UI::Components
