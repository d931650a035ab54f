#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"
#include "ui/progressbars/ProgressBar.h"

namespace Zelt::UI::ProgressBars {

// Reveals a bar through a mask: the mask's right inset hides the part beyond the value. The
// mask's width is taken once, when the bar is created.
class RectMaskProgressBar : public ProgressBar {
public:
    static constexpr float AnimationTime = 0.25f;

    // Reversed bars show 1 - value; with _isAnimation the inset glides there in 0.25 s.
    void SetValue(float value) override;
    void ResetValue(float value) override;

    float Width() const { return _width; }

    // Designer-set fields: _isReverse, _rectMask, _isAnimation.
    static void Describe(Engine::Fields<RectMaskProgressBar>& f);

    void Awake() override;
    void OnDestroy() override;

private:
    void StopTween();
    void SetRightInset(float inset);

    Engine::WeakRef<Engine::RectMask> _rectMask;
    bool _isAnimation = false;
    float _width = 0.0f;
    Engine::Tween _tween;
};

} // namespace Zelt::UI::ProgressBars
