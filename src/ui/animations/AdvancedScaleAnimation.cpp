/*
 * Pulses the node's scale with one endlessly looping tween sequence kept in _sequence. Starting,
 * stopping and destruction all go through Kill, so this component never has two pulses driving the
 * node at once.
 */
#include "ui/animations/AdvancedScaleAnimation.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Zelt::UI::Animations {

void AdvancedScaleAnimation::Describe(Engine::Fields<AdvancedScaleAnimation>& f) {
    f.Include<AnimationBehaviour>();
    f.Field("_time", &AdvancedScaleAnimation::_time);
    f.Field("_upperBound", &AdvancedScaleAnimation::_upperBound);
    f.Field("_lowerBound", &AdvancedScaleAnimation::_lowerBound);
}

void AdvancedScaleAnimation::StartAnimation() {
    Kill();
    Engine::Node& node = GetNode();
    // With _time at 0.25 one round takes 0.25 + 0.5 + 0.25 = 1 s. The last leg ends at 1, so a
    // pulse that began at scale 1 repeats without a jump.
    _sequence = Engine::Tweens::NewSequence()
                    .Append(Engine::Tweens::Scale(node, _upperBound, _time).SetEase(Engine::Ease::OutQuad))
                    .Append(Engine::Tweens::Scale(node, _lowerBound, 2.0f * _time).SetEase(Engine::Ease::InOutQuad))
                    .Append(Engine::Tweens::Scale(node, Engine::Vector3::One(), _time).SetEase(Engine::Ease::InQuad))
                    .SetLoops(-1)
                    .SetTarget(&node);
}

void AdvancedScaleAnimation::StopAnimation() {
    Kill();
    // A pulse can be cut off at any size, so the scale is set back by hand.
    GetNode().SetLocalScale(Engine::Vector3::One());
}

void AdvancedScaleAnimation::OnDestroy() { Kill(); }

void AdvancedScaleAnimation::Kill() {
    _sequence.Kill();
    _sequence = {};
}

} // namespace Zelt::UI::Animations
