/*
 * Blinks a canvas group with a looping sequence of two fades, both built by FadeTo. The sequence
 * lives from OnEnable to OnDisable and is kept in _sequence so that it can be killed.
 */
#include "ui/animations/FlashAnimation.h"

#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Zelt::UI::Animations {

namespace {

Engine::Tween FadeTo(const Engine::WeakRef<Engine::CanvasGroup>& group, float alpha, float duration) {
    return Engine::Tweens::To([group] { return group ? group->Alpha() : 0.0f; },
                              [group](float a) {
                                  if (Engine::CanvasGroup* g = group.Get()) {
                                      g->SetAlpha(a);
                                  }
                              },
                              alpha, duration);
}

} // namespace

void FlashAnimation::Describe(Engine::Fields<FlashAnimation>& f) {
    f.Field("_canvasGroup", &FlashAnimation::_canvasGroup);
    f.Field("_fadeTime", &FlashAnimation::_fadeTime);
}

void FlashAnimation::OnEnable() {
    Kill();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // Starting at 0, where the second fade ends, lets the rounds join without a jump. With
    // _fadeTime at 0.5 one blink takes 1 s.
    group->SetAlpha(0.0f);
    _sequence = Engine::Tweens::NewSequence()
                    .Append(FadeTo(_canvasGroup, 1.0f, _fadeTime).SetEase(Engine::Ease::InQuad))
                    .Append(FadeTo(_canvasGroup, 0.0f, _fadeTime).SetEase(Engine::Ease::OutQuad))
                    .SetLoops(-1)
                    .SetTarget(group);
}

// The group's alpha is not reset here; the next OnEnable sets it to 0.
void FlashAnimation::OnDisable() { Kill(); }

void FlashAnimation::Kill() {
    _sequence.Kill();
    _sequence = {};
}

} // namespace Zelt::UI::Animations
