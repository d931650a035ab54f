/*
 * Drives a canvas group's alpha through one tween kept in _fade: starting and stopping both kill
 * the running fade and let FadeTo make the next. Only the alpha changes, so the node stays active
 * after a fade out.
 */
#include "ui/animations/FadeCanvasGroupAnimation.h"

#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Zelt::UI::Animations {

void FadeCanvasGroupAnimation::Describe(Engine::Fields<FadeCanvasGroupAnimation>& f) {
    f.Include<AnimationBehaviour>();
    f.Field("_canvasGroup", &FadeCanvasGroupAnimation::_canvasGroup);
    f.Field("_fadeTime", &FadeCanvasGroupAnimation::_fadeTime);
}

void FadeCanvasGroupAnimation::StartAnimation() {
    StopFade();
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        FadeTo(1.0f);
    }
}

void FadeCanvasGroupAnimation::StopAnimation() {
    StopFade();
    // No alpha is set first, so a stop halfway through a fade in goes smoothly from 0.5 to 0, over
    // the full _fadeTime.
    FadeTo(0.0f);
}

void FadeCanvasGroupAnimation::OnDestroy() { StopFade(); }

void FadeCanvasGroupAnimation::StopFade() {
    _fade.Kill();
    _fade = {};
}

void FadeCanvasGroupAnimation::FadeTo(float alpha) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // The callbacks capture a weak reference, since the group may be destroyed while the fade is
    // running.
    Engine::WeakRef<Engine::CanvasGroup> target = _canvasGroup;
    _fade = Engine::Tweens::To([target] { return target ? target->Alpha() : 0.0f; },
                               [target](float a) {
                                   if (Engine::CanvasGroup* g = target.Get()) {
                                       g->SetAlpha(a);
                                   }
                               },
                               alpha, _fadeTime)
                .SetEase(Engine::Ease::Linear)
                .SetTarget(group);
}

} // namespace Zelt::UI::Animations
