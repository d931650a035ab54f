#pragma once

#include "engine/math/UiRect.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"
#include "engine/ui/RectOffset.h"

namespace Engine {

// Clips the drawing and the hit tests of its node's descendants to its node's rect, shrunk by
// Padding (a progress bar reveals its fill by moving the right inset). The node's own graphic
// is not clipped. Nested masks clip to the overlap of their rects.
class RectMask : public Component {
public:
    static void Describe(Fields<RectMask>& f);

    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }

    // The clipping rectangle in canvas space; empty when the node has no RectTransform.
    UiRect ClipRect() const;

private:
    RectOffset _padding;
};

} // namespace Engine
