/*
 * Describes the minimum and preferred sizes and the ignore flag as fields; LayoutGroup reads them
 * when it measures and picks out children.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/serialization/Fields.h"

namespace Engine {

void LayoutElement::Describe(Fields<LayoutElement>& f) {
    f.Field("_minWidth", &LayoutElement::_minWidth);
    f.Field("_minHeight", &LayoutElement::_minHeight);
    f.Field("_preferredWidth", &LayoutElement::_preferredWidth);
    f.Field("_preferredHeight", &LayoutElement::_preferredHeight);
    f.Field("_ignoreLayout", &LayoutElement::_ignoreLayout);
}

} // namespace Engine
