#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Animations {

class AnimationBehaviour;

// Runs an animation exactly while this component is enabled.
class AutomaticAnimation : public Engine::Component {
public:
    // Designer-set fields: _animation.
    static void Describe(Engine::Fields<AutomaticAnimation>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::WeakRef<AnimationBehaviour> _animation;
};

} // namespace Zelt::UI::Animations
