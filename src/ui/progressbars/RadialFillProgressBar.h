#pragma once

#include <string_view>

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/progressbars/ProgressBar.h"

namespace Zelt::UI::ProgressBars {

// A world sprite filled as a sector: the material's arc is value × 360 degrees.
class RadialFillProgressBar : public ProgressBar {
public:
    static constexpr std::string_view ArcProperty = "_Arc2";

    void SetValue(float value) override;
    // Always shows the full circle.
    void ResetValue(float value) override;

    // Designer-set fields: _isReverse, _renderer.
    static void Describe(Engine::Fields<RadialFillProgressBar>& f);

private:
    Engine::WeakRef<Engine::SpriteRenderer> _renderer;
};

} // namespace Zelt::UI::ProgressBars
