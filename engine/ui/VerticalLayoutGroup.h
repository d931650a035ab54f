/*
 * Fixes the shared layout base to the vertical axis, adding no state or layout code of its own.
 */
#pragma once

#include "engine/serialization/Forward.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Children stacked top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Fields<VerticalLayoutGroup>& f);

    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Vertical) {}
};

} // namespace Engine
