#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

// Fades a world sprite in when started and out when stopped, over _fadeTime each. Its node is
// shown for the fade in and hidden once faded out, unless _isAlwaysActive keeps it shown.
class FadeAnimation : public AnimationBehaviour {
public:
    void StartAnimation() override;
    void StopAnimation() override;

    // Designer-set fields: _renderer, _fadeTime, _isAlwaysActive.
    static void Describe(Engine::Fields<FadeAnimation>& f);

    void OnDestroy() override;

private:
    void StopFade();
    Engine::Tween FadeTo(Engine::SpriteRenderer& renderer, float alpha);

    Engine::WeakRef<Engine::SpriteRenderer> _renderer;
    float _fadeTime = 0.25f;
    bool _isAlwaysActive = false;
    Engine::Tween _fade;
};

} // namespace Zelt::UI::Animations
