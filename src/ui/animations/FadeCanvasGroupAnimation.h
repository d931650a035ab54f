#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

// Fades a canvas group in from 0 when started and out to 0 when stopped, evenly over
// _fadeTime each.
class FadeCanvasGroupAnimation : public AnimationBehaviour {
public:
    void StartAnimation() override;
    void StopAnimation() override;

    // Designer-set fields: _canvasGroup, _fadeTime.
    static void Describe(Engine::Fields<FadeCanvasGroupAnimation>& f);

    void OnDestroy() override;

private:
    void StopFade();
    void FadeTo(float alpha);

    Engine::WeakRef<Engine::CanvasGroup> _canvasGroup;
    float _fadeTime = 0.25f;
    Engine::Tween _fade;
};

} // namespace Zelt::UI::Animations
