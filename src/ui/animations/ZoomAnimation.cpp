/*
 * Runs a single scale tween on _target, which may be a different node from this component's own. A
 * new start kills the previous tween first.
 */
#include "ui/animations/ZoomAnimation.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Zelt::UI::Animations {

void ZoomAnimation::Describe(Engine::Fields<ZoomAnimation>& f) {
    f.Include<AnimationBehaviour>();
    f.Field("_target", &ZoomAnimation::_target);
    f.Field("_targetZoom", &ZoomAnimation::_targetZoom);
    f.Field("_time", &ZoomAnimation::_time);
}

void ZoomAnimation::Awake() { StartAnimation(); }

void ZoomAnimation::StartAnimation() {
    Kill();
    if (Engine::Node* target = _target.Get()) {
        _tween = Engine::Tweens::Scale(*target, _targetZoom, _time);
    }
}

// A running zoom carries on to _targetZoom.
void ZoomAnimation::StopAnimation() {}

// Enabling again does not resume the zoom; that takes another StartAnimation.
void ZoomAnimation::OnDisable() { Kill(); }

void ZoomAnimation::Kill() {
    _tween.Kill();
    _tween = {};
}

} // namespace Zelt::UI::Animations
