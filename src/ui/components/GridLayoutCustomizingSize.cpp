/*
 * Turns a grid's authored cell width into a fixed column count and a square cell that fills the
 * width, once, in Start.
 */
#include "ui/components/GridLayoutCustomizingSize.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::Components {

void GridLayoutCustomizingSize::Describe(Engine::Fields<GridLayoutCustomizingSize>& f) {
    f.Field("_layoutGroup", &GridLayoutCustomizingSize::_layoutGroup);
}

// For width 700, cells of 200 and spacing 20, floor(500 / 220) = 2 further columns make 3. They
// use 640, and the 60 left over adds 20 to each cell: 220.
GridLayoutCustomizingSize::Fit GridLayoutCustomizingSize::Calculate(float width, float cellWidth, float spacing) {
    Fit fit;
    const float step = cellWidth + spacing;
    // The first column needs only its cell; each further one a spacing and a cell.
    int further = 0;
    if (step > 0.0f && width > cellWidth) {
        further = static_cast<int>(std::floor((width - cellWidth) / step));
    }
    fit.Columns = 1 + further;
    const float used = static_cast<float>(fit.Columns) * cellWidth + static_cast<float>(further) * spacing;
    // When the width is below one cell the remainder is negative and the single cell shrinks:
    // width 150 with a cell of 200 gives 150.
    fit.CellSide = cellWidth + (width - used) / static_cast<float>(fit.Columns);
    return fit;
}

void GridLayoutCustomizingSize::Start() {
    Engine::GridLayoutGroup* grid = _layoutGroup.Get();
    if (grid == nullptr) {
        return;
    }
    const Engine::RectTransform* rect = grid->GetNode().GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Fit fit = Calculate(rect->Width(), grid->CellSize().x, grid->Spacing().x);
    // The column count takes effect as a constraint, so the grid is switched to fixed columns.
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(fit.Columns);
    grid->SetCellSize({fit.CellSide, fit.CellSide});
}

} // namespace Zelt::UI::Components
