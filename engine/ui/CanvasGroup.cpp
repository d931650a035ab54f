/*
 * Lists the group's alpha, interactable and raycast-blocking fields for serialization, each under
 * its member's name.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/serialization/Fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f.Field("_alpha", &CanvasGroup::_alpha);
    f.Field("_interactable", &CanvasGroup::_interactable);
    f.Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

} // namespace Engine
