/*
 * Passes a progress value to a slider, and can switch the slider's node off at zero. SetValue
 * clamps and then reverses, while visibility is judged by the value the caller gave.
 */
#include "ui/progressbars/SliderProgressBar.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/Slider.h"

namespace Zelt::UI::ProgressBars {

void SliderProgressBar::Describe(Engine::Fields<SliderProgressBar>& f) {
    f.Include<ProgressBar>();
    f.Field("_slider", &SliderProgressBar::_slider);
    f.Field("_range", &SliderProgressBar::_range);
    f.Field("_isInactiveZero", &SliderProgressBar::_isInactiveZero);
}

void SliderProgressBar::SetValue(float value) {
    Engine::Slider* slider = _slider.Get();
    if (slider == nullptr) {
        return;
    }
    // max before min: a range given upside down shows its minimum rather than failing.
    const float clamped = std::max(_range.x, std::min(value, _range.y));
    // Reversal follows the clamp: with a range of 0.1 to 0.9, a value of 1 is cut to 0.9 and shown
    // reversed as 0.1.
    slider->SetValue(_isReverse ? 1.0f - clamped : clamped);
    // The clamped value would not do here, since a least value above 0 would keep the slider from
    // ever hiding.
    UpdateVisibility(*slider, value);
}

void SliderProgressBar::ResetValue(float value) {
    Engine::Slider* slider = _slider.Get();
    if (slider == nullptr) {
        return;
    }
    slider->SetValue(value);
    UpdateVisibility(*slider, value);
}

void SliderProgressBar::UpdateVisibility(Engine::Slider& slider, float value) const {
    if (_isInactiveZero) {
        // Only exactly 0 hides; 0.001 still shows.
        slider.GetNode().SetActive(value != 0.0f);
    }
}

} // namespace Zelt::UI::ProgressBars
