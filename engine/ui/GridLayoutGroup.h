#pragma once

#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places the children in cells of one size, row by row from the top-left corner, each row
// filled left to right. The number of columns is fixed (FixedColumnCount) or as many as fit
// the padded width (Flexible, at least one). The block of used cells sits inside the padded
// rect by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Fields<GridLayoutGroup>& f);

    enum class Constraint { Flexible, FixedColumnCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    // The column count of FixedColumnCount; at least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }

    // The columns the children are laid out in, for a given number of children.
    int ColumnCount(std::size_t childCount) const;

    void ApplyLayout() override;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine

template <>
struct Engine::EnumNames<Engine::GridLayoutGroup::Constraint> {
    static constexpr EnumName<GridLayoutGroup::Constraint> Table[] = {
        {"Flexible", GridLayoutGroup::Constraint::Flexible},
        {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount}};
};
