/*
 * Finds the graphic's rect on its own node at each call and describes the colour and raycast flag
 * as fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const { return GetNode().GetComponent<RectTransform>(); }

void Graphic::Describe(Fields<Graphic>& f) {
    f.Field("_color", &Graphic::_color);
    f.Field("_raycastTarget", &Graphic::_raycastTarget);
}

} // namespace Engine
