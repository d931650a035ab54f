#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/animations/AnimationBehaviour.h"

namespace Zelt::UI::Animations {

// One animation for starting and another for stopping (a pop-in and a fade-out, say).
class StartStopAnimation : public AnimationBehaviour {
public:
    // Starts _startAnimation.
    void StartAnimation() override;
    // Stops _stopAnimation.
    void StopAnimation() override;

    // Designer-set fields: _startAnimation, _stopAnimation.
    static void Describe(Engine::Fields<StartStopAnimation>& f);

private:
    Engine::WeakRef<AnimationBehaviour> _startAnimation;
    Engine::WeakRef<AnimationBehaviour> _stopAnimation;
};

} // namespace Zelt::UI::Animations
