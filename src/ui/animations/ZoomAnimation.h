#pragma once

#include "engine/EngineForward.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

// Scales _target to _targetZoom over _time: once when created and at every start. Stopping
// leaves it as it is; disabling stops the zoom where it stands.
class ZoomAnimation : public AnimationBehaviour {
public:
    void StartAnimation() override;
    void StopAnimation() override;

    // Designer-set fields: _target, _targetZoom, _time.
    static void Describe(Engine::Fields<ZoomAnimation>& f);

    void Awake() override;
    void OnDisable() override;

private:
    void Kill();

    Engine::WeakRef<Engine::Node> _target;
    Engine::Vector3 _targetZoom = Engine::Vector3::One();
    float _time = 0.25f;
    Engine::Tween _tween;
};

} // namespace Zelt::UI::Animations
