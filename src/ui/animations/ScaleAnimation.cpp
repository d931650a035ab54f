/*
 * Pulses the node's scale with a looping sequence of three tweens kept in _sequence, which is
 * killed before a new start, on stopping and on destruction.
 */
#include "ui/animations/ScaleAnimation.h"

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Zelt::UI::Animations {

void ScaleAnimation::Describe(Engine::Fields<ScaleAnimation>& f) {
    f.Include<AnimationBehaviour>();
    f.Field("_time", &ScaleAnimation::_time);
    f.Field("_targetScale", &ScaleAnimation::_targetScale);
}

void ScaleAnimation::StartAnimation() {
    Kill();
    Engine::Node& node = GetNode();
    // The x and y of _targetScale are two successive sizes, not two axes: by default the node goes
    // to 1.05, then to 0.95, then back to 1, in 0.25 + 0.5 + 0.25 = 1 s.
    _sequence = Engine::Tweens::NewSequence()
                    .Append(Engine::Tweens::Scale(node, _targetScale.x, _time).SetEase(Engine::Ease::OutQuad))
                    .Append(Engine::Tweens::Scale(node, _targetScale.y, 2.0f * _time).SetEase(Engine::Ease::InOutQuad))
                    .Append(Engine::Tweens::Scale(node, 1.0f, _time).SetEase(Engine::Ease::InQuad))
                    .SetLoops(-1)
                    .SetTarget(&node);
}

void ScaleAnimation::StopAnimation() {
    Kill();
    GetNode().SetLocalScale(Engine::Vector3::One());
}

void ScaleAnimation::OnDestroy() { Kill(); }

void ScaleAnimation::Kill() {
    _sequence.Kill();
    _sequence = {};
}

} // namespace Zelt::UI::Animations
