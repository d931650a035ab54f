#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "ui/animations/IAnimation.h"

namespace Zelt::UI::Animations {

// The component form of an animation, so that groups, windows and heads-up elements can be
// pointed at one in the scene.
class AnimationBehaviour : public Engine::Component, public IAnimation {
public:
    // Designer-set fields: none here.
    static void Describe(Engine::Fields<AnimationBehaviour>& f);

protected:
    AnimationBehaviour() = default;
};

} // namespace Zelt::UI::Animations
