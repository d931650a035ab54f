/*
 * Drives an image's fill amount, either at once or through a tween held in _tween. SetValue and
 * ResetValue both stop the running tween before writing, so at most one animation owned by this
 * bar moves the image.
 */
#include "ui/progressbars/ImageFillProgressBar.h"

#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Zelt::UI::ProgressBars {

void ImageFillProgressBar::Describe(Engine::Fields<ImageFillProgressBar>& f) {
    f.Include<ProgressBar>();
    f.Field("_fill", &ImageFillProgressBar::_fill);
    f.Field("_isAnimation", &ImageFillProgressBar::_isAnimation);
}

void ImageFillProgressBar::SetValue(float value) {
    Engine::Image* fill = _fill.Get();
    if (fill == nullptr) {
        return;
    }
    // With _isReverse set, a value of 0.25 is shown as a fill of 0.75.
    const float shown = _isReverse ? 1.0f - value : value;
    // A new value replaces a glide still on its way to the old one.
    StopTween();
    if (!_isAnimation) {
        fill->SetFillAmount(shown);
        return;
    }
    // The callbacks capture a weak reference instead of this, and check it on each call, so an
    // image destroyed in mid-glide is not written to.
    Engine::WeakRef<Engine::Image> target = _fill;
    _tween = Engine::Tweens::To([target] { return target.Get() != nullptr ? target->FillAmount() : 0.0f; },
                                [target](float amount) {
                                    if (Engine::Image* image = target.Get()) {
                                        image->SetFillAmount(amount);
                                    }
                                },
                                shown, AnimationTime)
                 .SetTarget(fill);
}

void ImageFillProgressBar::ResetValue(float value) {
    StopTween();
    if (Engine::Image* fill = _fill.Get()) {
        // Written as given, without the reversal SetValue applies.
        fill->SetFillAmount(value);
    }
}

void ImageFillProgressBar::OnDestroy() { StopTween(); }

void ImageFillProgressBar::StopTween() {
    _tween.Kill();
    _tween = {};
}

} // namespace Zelt::UI::ProgressBars
