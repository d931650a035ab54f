#pragma once

#include "engine/math/Vector2.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Sequence.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

// A pulse of its node's scale, repeated until stopped: out to _targetScale.x over _time, over
// to _targetScale.y over twice that, and back to 1 over _time.
class ScaleAnimation : public AnimationBehaviour {
public:
    void StartAnimation() override;
    // Stops the pulse and puts the scale back at 1.
    void StopAnimation() override;

    // Designer-set fields: _time, _targetScale.
    static void Describe(Engine::Fields<ScaleAnimation>& f);

    void OnDestroy() override;

private:
    void Kill();

    float _time = 0.25f;
    Engine::Vector2 _targetScale{1.05f, 0.95f};
    Engine::Sequence _sequence;
};

} // namespace Zelt::UI::Animations
