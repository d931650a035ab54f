#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Sequence.h"

namespace Zelt::UI::Animations {

// Makes a canvas group blink while enabled: from 0 it fades to 1 and back to 0, _fadeTime each
// way, again and again.
class FlashAnimation : public Engine::Component {
public:
    // Designer-set fields: _canvasGroup, _fadeTime.
    static void Describe(Engine::Fields<FlashAnimation>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Kill();

    Engine::WeakRef<Engine::CanvasGroup> _canvasGroup;
    float _fadeTime = 0.5f;
    Engine::Sequence _sequence;
};

} // namespace Zelt::UI::Animations
