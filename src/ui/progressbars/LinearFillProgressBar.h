#pragma once

#include <string_view>

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/progressbars/ProgressBar.h"

namespace Zelt::UI::ProgressBars {

// A world sprite filled along a line: the material's fill point stands at 1 - value, so the
// fill runs from the far end of the direction the material is set to.
class LinearFillProgressBar : public ProgressBar {
public:
    static constexpr std::string_view FillDirectionProperty = "_FillDirection";
    static constexpr std::string_view FillPointProperty = "_FillPoint";

    void SetValue(float value) override;
    // Always fills the whole sprite.
    void ResetValue(float value) override;

    // Designer-set fields: _isReverse, _renderer.
    static void Describe(Engine::Fields<LinearFillProgressBar>& f);

private:
    Engine::WeakRef<Engine::SpriteRenderer> _renderer;
};

} // namespace Zelt::UI::ProgressBars
