/*
 * Passes this component's enabling and disabling on to the animation it points at: OnEnable starts
 * it and OnDisable stops it. With an unset or destroyed reference both do nothing.
 */
#include "ui/animations/AutomaticAnimation.h"

#include "engine/serialization/Fields.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

void AutomaticAnimation::Describe(Engine::Fields<AutomaticAnimation>& f) {
    f.Field("_animation", &AutomaticAnimation::_animation);
}

void AutomaticAnimation::OnEnable() {
    if (AnimationBehaviour* animation = _animation.Get()) {
        animation->StartAnimation();
    }
}

void AutomaticAnimation::OnDisable() {
    if (AnimationBehaviour* animation = _animation.Get()) {
        animation->StopAnimation();
    }
}

} // namespace Zelt::UI::Animations
