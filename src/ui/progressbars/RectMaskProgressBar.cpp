/*
 * Shows progress by changing only the right padding of a mask, leaving its other sides as they
 * are. Awake reads the mask's width, and both setters scale by it, so until then every value gives
 * an inset of 0. SetValue may glide to the new inset, while ResetValue jumps there; each first
 * ends the glide in progress.
 */
#include "ui/progressbars/RectMaskProgressBar.h"

#include "engine/scene/Node.h"
#include "engine/serialization/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Zelt::UI::ProgressBars {

void RectMaskProgressBar::Describe(Engine::Fields<RectMaskProgressBar>& f) {
    f.Include<ProgressBar>();
    f.Field("_rectMask", &RectMaskProgressBar::_rectMask);
    f.Field("_isAnimation", &RectMaskProgressBar::_isAnimation);
}

void RectMaskProgressBar::Awake() {
    if (Engine::RectMask* mask = _rectMask.Get()) {
        if (const Engine::RectTransform* rect = mask->GetNode().GetComponent<Engine::RectTransform>()) {
            _width = rect->Width();
        }
    }
}

void RectMaskProgressBar::SetValue(float value) {
    Engine::RectMask* mask = _rectMask.Get();
    if (mask == nullptr) {
        return;
    }
    const float shown = _isReverse ? 1.0f - value : value;
    // With a width of 200, a value of 0.25 gives an inset of 150; reversed, 0.75 is shown and the
    // inset is 50.
    const float inset = _width - _width * shown;
    // Must come before both paths: a glide left running would keep overwriting the inset set here.
    StopTween();
    if (!_isAnimation) {
        SetRightInset(inset);
        return;
    }
    // The tween holds the mask weakly, so steps that run after the mask is destroyed write
    // nothing.
    Engine::WeakRef<Engine::RectMask> target = _rectMask;
    _tween = Engine::Tweens::To([target] { return target.Get() != nullptr ? target->Padding().Right : 0.0f; },
                                [target](float right) {
                                    if (Engine::RectMask* m = target.Get()) {
                                        Engine::RectOffset padding = m->Padding();
                                        padding.Right = right;
                                        m->SetPadding(padding);
                                    }
                                },
                                inset, AnimationTime)
                 .SetTarget(mask);
}

void RectMaskProgressBar::ResetValue(float value) {
    StopTween();
    // Takes the value as it is, whatever _isReverse says.
    SetRightInset(_width - _width * value);
}

void RectMaskProgressBar::OnDestroy() { StopTween(); }

void RectMaskProgressBar::StopTween() {
    _tween.Kill();
    _tween = {};
}

void RectMaskProgressBar::SetRightInset(float inset) {
    if (Engine::RectMask* mask = _rectMask.Get()) {
        Engine::RectOffset padding = mask->Padding();
        padding.Right = inset;
        mask->SetPadding(padding);
    }
}

} // namespace Zelt::UI::ProgressBars
