#pragma once

#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Forward.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// Places the children of its node inside its node's rect, less the padding. It takes over the
// children's RectTransforms: a laid-out child is anchored at its parent's top-left corner and
// gets its position (and, where the group controls sizes, its size) from the group.
//
// The children laid out are the active ones with a RectTransform and without an enabled
// LayoutElement that ignores layout; they go in sibling order. Layout runs in
// Canvas::Layout(), parents before children, so a group sees its own final rect.
class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& f);

    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    // Where the children as a block sit when they do not fill the padded rect.
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // Places the children now.
    virtual void ApplyLayout() = 0;

    // The preferred size of a child along an axis: an enabled LayoutElement's preferred size,
    // else a Text's preferred size, else 0; never below the LayoutElement's minimum.
    static float PreferredSize(const RectTransform& child, RectAxis axis);
    // Puts a child at `position` from the parent's left edge (horizontal) or top edge
    // (vertical), with `size` along that axis.
    static void PlaceChild(RectTransform& child, RectAxis axis, float position, float size);

protected:
    LayoutGroup() = default;

    // The padded area of the node's rect; false when the node has no RectTransform.
    bool InnerArea(float& width, float& height) const;
    std::size_t LayoutChildCount() const;
    // Calls f(RectTransform&, index) for each laid-out child, in sibling order.
    template <typename F>
    void ForEachLayoutChild(F&& f) const {
        const Node& node = GetNode();
        std::size_t index = 0;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            if (RectTransform* child = LaidOutRect(node.Child(i))) {
                f(*child, index++);
            }
        }
    }

private:
    // The child's RectTransform when the group lays the child out, else nullptr.
    static RectTransform* LaidOutRect(const Node& child);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

} // namespace Engine
