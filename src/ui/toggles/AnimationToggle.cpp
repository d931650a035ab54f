/*
 * Registers the inherited fields only, as this type adds none.
 */
#include "ui/toggles/AnimationToggle.h"

#include "engine/serialization/Fields.h"

namespace Zelt::UI::Toggles {

void AnimationToggle::Describe(Engine::Fields<AnimationToggle>& f) { f.Include<ZeltToggle>(); }

} // namespace Zelt::UI::Toggles
