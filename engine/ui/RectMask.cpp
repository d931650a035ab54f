/*
 * Works out a mask's clipping rectangle from its node's current rect and the padding.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

UiRect RectMask::ClipRect() const {
    const RectTransform* rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return {};
    }
    const UiRect r = rect->Rect();
    // The origin is the bottom-left corner, so left and bottom padding move it. Oversized padding
    // gives a zero extent, not a negative one.
    return {r.x + _padding.Left, r.y + _padding.Bottom, std::max(0.0f, r.width - _padding.Horizontal()),
            std::max(0.0f, r.height - _padding.Vertical())};
}

void RectMask::Describe(Fields<RectMask>&) {
    // _padding: Described once record fields exist.
}

} // namespace Engine
