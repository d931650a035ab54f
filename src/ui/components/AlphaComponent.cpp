/*
 * Scales a target's alpha from a base captured by Init, either at once or through a tween. Both
 * ways stop the running fade first, so one writer at a time drives the alpha.
 */
#include "ui/components/AlphaComponent.h"

#include "engine/scene/Object.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"

namespace Zelt::UI::Components {

void AlphaComponent::Describe(Engine::Fields<AlphaComponent>&) {}

void AlphaComponent::Init() { _baseAlphaValue = GetTargetAlpha(); }

void AlphaComponent::SetAlpha(float value) {
    StopFade();
    // Multiplies the base, not the current alpha, so repeated calls do not compound.
    SetTargetAlpha(_baseAlphaValue * value);
}

void AlphaComponent::Fade(float value, float duration) {
    StopFade();
    const Engine::Object* target = Target();
    // Without a target no tween starts, though the earlier fade has already been stopped.
    if (target == nullptr) {
        return;
    }
    // The tween stops with its target; should this component go first, the fade finds it gone.
    Engine::WeakRef<AlphaComponent> self(this);
    _fade = Engine::Tweens::To([self] { return self ? self->GetTargetAlpha() : 0.0f; },
                               [self](float alpha) {
                                   if (self) {
                                       self->SetTargetAlpha(alpha);
                                   }
                               },
                               _baseAlphaValue * value, duration)
                .SetTarget(target);
}

void AlphaComponent::OnDestroy() { StopFade(); }

void AlphaComponent::StopFade() {
    _fade.Kill();
    _fade = {};
}

} // namespace Zelt::UI::Components
