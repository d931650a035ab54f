#pragma once

#include "engine/math/Vector3.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Sequence.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

// A pulse of its node's scale with a bound per axis, repeated until stopped: out to
// _upperBound over _time, over to _lowerBound over twice that, and back to 1 over _time.
class AdvancedScaleAnimation : public AnimationBehaviour {
public:
    void StartAnimation() override;
    // Stops the pulse and puts the scale back at 1.
    void StopAnimation() override;

    // Designer-set fields: _time, _upperBound, _lowerBound.
    static void Describe(Engine::Fields<AdvancedScaleAnimation>& f);

    void OnDestroy() override;

private:
    void Kill();

    float _time = 0.25f;
    Engine::Vector3 _upperBound{1.025f, 1.025f, 1.025f};
    Engine::Vector3 _lowerBound{0.975f, 0.975f, 0.975f};
    Engine::Sequence _sequence;
};

} // namespace Zelt::UI::Animations
