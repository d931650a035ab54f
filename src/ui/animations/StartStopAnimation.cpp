/*
 * Routes starts to one animation and stops to another. Stopping does not itself tell
 * _startAnimation to end, unless both fields name the same animation. A missing animation makes
 * its call do nothing.
 */
#include "ui/animations/StartStopAnimation.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Animations {

void StartStopAnimation::Describe(Engine::Fields<StartStopAnimation>& f) {
    f.Include<AnimationBehaviour>();
    f.Field("_startAnimation", &StartStopAnimation::_startAnimation);
    f.Field("_stopAnimation", &StartStopAnimation::_stopAnimation);
}

void StartStopAnimation::StartAnimation() {
    if (AnimationBehaviour* animation = _startAnimation.Get()) {
        animation->StartAnimation();
    }
}

void StartStopAnimation::StopAnimation() {
    if (AnimationBehaviour* animation = _stopAnimation.Get()) {
        animation->StopAnimation();
    }
}

} // namespace Zelt::UI::Animations
