/*
 * Shows a value as an arc angle on a sprite renderer, written at once; a missing renderer is
 * skipped.
 */
#include "ui/progressbars/RadialFillProgressBar.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/serialization/Fields.h"

namespace Zelt::UI::ProgressBars {

void RadialFillProgressBar::Describe(Engine::Fields<RadialFillProgressBar>& f) {
    f.Include<ProgressBar>();
    f.Field("_renderer", &RadialFillProgressBar::_renderer);
}

void RadialFillProgressBar::SetValue(float value) {
    if (Engine::SpriteRenderer* renderer = _renderer.Get()) {
        // Maps a share to degrees: 0.25 gives 90 and 1 gives 360.
        renderer->SetFloat(ArcProperty, value * 360.0f);
    }
}

void RadialFillProgressBar::ResetValue(float) {
    if (Engine::SpriteRenderer* renderer = _renderer.Get()) {
        // The argument is ignored; this is the angle SetValue writes for 1.
        renderer->SetFloat(ArcProperty, 360.0f);
    }
}

} // namespace Zelt::UI::ProgressBars
