/*
 * Describes no fields of its own and passes on the base group's.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/serialization/Fields.h"

namespace Engine {

void HorizontalLayoutGroup::Describe(Fields<HorizontalLayoutGroup>& f) { f.Include<HorizontalOrVerticalLayoutGroup>(); }

} // namespace Engine
