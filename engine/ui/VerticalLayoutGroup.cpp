/*
 * Describes the vertical group through its base's fields, adding none.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/serialization/Fields.h"

namespace Engine {

void VerticalLayoutGroup::Describe(Fields<VerticalLayoutGroup>& f) { f.Include<HorizontalOrVerticalLayoutGroup>(); }

} // namespace Engine
