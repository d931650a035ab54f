/*
 * Shows a value by setting one float property on a sprite renderer, with no animation; a missing
 * renderer is skipped.
 */
#include "ui/progressbars/LinearFillProgressBar.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/serialization/Fields.h"

namespace Zelt::UI::ProgressBars {

void LinearFillProgressBar::Describe(Engine::Fields<LinearFillProgressBar>& f) {
    f.Include<ProgressBar>();
    f.Field("_renderer", &LinearFillProgressBar::_renderer);
}

void LinearFillProgressBar::SetValue(float value) {
    if (Engine::SpriteRenderer* renderer = _renderer.Get()) {
        // The point runs opposite to the value: 0.25 puts it at 0.75, and 1 puts it at 0.
        renderer->SetFloat(FillPointProperty, 1.0f - value);
    }
}

void LinearFillProgressBar::ResetValue(float) {
    if (Engine::SpriteRenderer* renderer = _renderer.Get()) {
        renderer->SetFloat(FillPointProperty, 1.0f);
    }
}

} // namespace Zelt::UI::ProgressBars
