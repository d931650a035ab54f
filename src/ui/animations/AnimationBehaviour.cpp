/*
 * Gives derived animations an empty base description to include in their own.
 */
#include "ui/animations/AnimationBehaviour.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Animations {

void AnimationBehaviour::Describe(Engine::Fields<AnimationBehaviour>&) {}

} // namespace Zelt::UI::Animations
