#pragma once

#include "engine/serialization/Forward.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Lines the children up along one axis, Spacing apart: left to right, or top to bottom.
//
// Along the line each child takes its preferred size when the group controls that size, else
// keeps its current size. With force expand the space left over is shared out equally: a
// controlled child grows by its share, an uncontrolled one keeps its size and sits inside its
// widened slot by the child alignment. Without force expand the children as a block sit by the
// child alignment. Across the line a controlled child takes the whole padded extent when forced
// to expand, else its preferred size; children are aligned across by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<HorizontalOrVerticalLayoutGroup>& f);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) { _childControlWidth = control; }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool control) { _childControlHeight = control; }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { _childForceExpandWidth = expand; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { _childForceExpandHeight = expand; }

    void ApplyLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(RectAxis axis) : _axis(axis) {}

private:
    RectAxis _axis;
    float _spacing = 0.0f;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
};

} // namespace Engine
