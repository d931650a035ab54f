#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::Components {

// Fits a grid's cells to its width on the first frame: as many columns of the authored cell
// width as fit with their spacing, and the width left over shared among them, the cells made
// square. A grid 1000 wide with cells of 200 and spacing 20 gets 4 columns of 235.
class GridLayoutCustomizingSize : public Engine::Component {
public:
    // Designer-set fields: _layoutGroup.
    static void Describe(Engine::Fields<GridLayoutCustomizingSize>& f);

    void Start() override;

    // The fit for a width, a cell width and a spacing: the column count and the cell side.
    struct Fit {
        int Columns = 1;
        float CellSide = 0.0f;
    };
    static Fit Calculate(float width, float cellWidth, float spacing);

private:
    Engine::WeakRef<Engine::GridLayoutGroup> _layoutGroup;
};

} // namespace Zelt::UI::Components
