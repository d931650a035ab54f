/*
 * Lays children out in a grid in two steps: it first settles the column and row counts, then
 * places each child by its index. The padded area and the child walk come from LayoutGroup, and
 * PlaceChild is called once per axis. Child sizes are overwritten with the cell size and never
 * read.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/serialization/Fields.h"

namespace Engine {

int GridLayoutGroup::ColumnCount(std::size_t childCount) const {
    int columns = _constraintCount;
    if (_constraint == Constraint::Flexible) {
        float innerWidth = 0.0f;
        float innerHeight = 0.0f;
        InnerArea(innerWidth, innerHeight);
        // n cells have only n - 1 gaps, so one spacing is added to the width before dividing.
        // Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
        const float step = _cellSize.x + _spacing.x;
        // A tiny tolerance, so that a width made for exactly n cells holds n.
        columns = step > 0.0f ? static_cast<int>(std::floor((innerWidth + _spacing.x) / step + 1e-4f)) : 1;
    }
    const int children = static_cast<int>(std::min<std::size_t>(childCount, 1u << 20));
    // Columns never outnumber the children, so a short single row is aligned by the cells it uses.
    // The inner max keeps the upper bound at 1 when there are no children.
    return std::clamp(columns, 1, std::max(1, children));
}

void GridLayoutGroup::ApplyLayout() {
    float innerWidth = 0.0f;
    float innerHeight = 0.0f;
    if (!InnerArea(innerWidth, innerHeight)) {
        return;
    }
    const std::size_t count = LayoutChildCount();
    if (count == 0) {
        return;
    }
    const int columns = ColumnCount(count);
    // Division rounded up: 7 children in 3 columns give 9 / 3 = 3 rows. ColumnCount returns at
    // least 1, so the divisor is never zero.
    const int rows =
        static_cast<int>((count + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
    const float blockWidth = static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x;
    const float blockHeight = static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y;
    const float left = Padding().Left + (innerWidth - blockWidth) * HorizontalFraction(ChildAlignment());
    const float top = Padding().Top + (innerHeight - blockHeight) * VerticalFraction(ChildAlignment());
    ForEachLayoutChild([&](RectTransform& child, std::size_t index) {
        const auto column = static_cast<float>(index % static_cast<std::size_t>(columns));
        const auto row = static_cast<float>(index / static_cast<std::size_t>(columns));
        PlaceChild(child, RectAxis::Horizontal, left + column * (_cellSize.x + _spacing.x), _cellSize.x);
        PlaceChild(child, RectAxis::Vertical, top + row * (_cellSize.y + _spacing.y), _cellSize.y);
    });
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& f) {
    f.Include<LayoutGroup>();
    f.Field("_cellSize", &GridLayoutGroup::_cellSize);
    f.Field("_spacing", &GridLayoutGroup::_spacing);
    f.Field("_constraint", &GridLayoutGroup::_constraint);
    f.Field("_constraintCount", &GridLayoutGroup::_constraintCount);
}

} // namespace Engine
