/*
 * Fades a sprite's alpha through a single tween kept in _fade. Each start or stop kills the
 * running fade before making its own, so a fade in and a fade out never compete for the colour.
 * The tween callbacks hold weak references, so they do not touch a sprite or component that is
 * gone.
 */
#include "ui/animations/FadeAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Zelt::UI::Animations {

void FadeAnimation::Describe(Engine::Fields<FadeAnimation>& f) {
    f.Include<AnimationBehaviour>();
    f.Field("_renderer", &FadeAnimation::_renderer);
    f.Field("_fadeTime", &FadeAnimation::_fadeTime);
    f.Field("_isAlwaysActive", &FadeAnimation::_isAlwaysActive);
}

void FadeAnimation::StartAnimation() {
    StopFade();
    Engine::SpriteRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    // The alpha is cleared before the node is activated, so the sprite does not appear at its old
    // alpha first.
    renderer->SetColor(renderer->GetColor().WithAlpha(0.0f));
    if (!_isAlwaysActive) {
        GetNode().SetActive(true);
    }
    _fade = FadeTo(*renderer, 1.0f);
}

void FadeAnimation::StopAnimation() {
    StopFade();
    Engine::SpriteRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    Engine::WeakRef<FadeAnimation> self(this);
    // This fade sets out from the current alpha: stopped at 0.4, it goes from 0.4 to 0, still over
    // the full _fadeTime.
    _fade = FadeTo(*renderer, 0.0f).OnComplete([self] {
        if (FadeAnimation* animation = self.Get()) {
            animation->StopFade();
            if (!animation->_isAlwaysActive) {
                // Hiding waits for the end of the fade, as an inactive node would not show it.
                animation->GetNode().SetActive(false);
            }
        }
    });
}

void FadeAnimation::OnDestroy() { StopFade(); }

void FadeAnimation::StopFade() {
    _fade.Kill();
    _fade = {};
}

Engine::Tween FadeAnimation::FadeTo(Engine::SpriteRenderer& renderer, float alpha) {
    Engine::WeakRef<Engine::SpriteRenderer> target(&renderer);
    return Engine::Tweens::To([target] { return target ? target->GetColor().a : 0.0f; },
                              [target](float a) {
                                  if (Engine::SpriteRenderer* r = target.Get()) {
                                      r->SetColor(r->GetColor().WithAlpha(a));
                                  }
                              },
                              alpha, _fadeTime)
        .SetTarget(&renderer);
}

} // namespace Zelt::UI::Animations
