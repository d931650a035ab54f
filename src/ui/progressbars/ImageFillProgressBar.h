#pragma once

#include "engine/EngineForward.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "engine/tween/Tween.h"
#include "ui/progressbars/ProgressBar.h"

namespace Zelt::UI::ProgressBars {

// Shows the value as the fill amount of an image; with _isAnimation it glides there in 0.25 s.
class ImageFillProgressBar : public ProgressBar {
public:
    static constexpr float AnimationTime = 0.25f;

    // Reversed bars show 1 - value.
    void SetValue(float value) override;
    void ResetValue(float value) override;

    // Designer-set fields: _isReverse, _fill, _isAnimation.
    static void Describe(Engine::Fields<ImageFillProgressBar>& f);

    void OnDestroy() override;

private:
    void StopTween();

    Engine::WeakRef<Engine::Image> _fill;
    bool _isAnimation = false;
    Engine::Tween _tween;
};

} // namespace Zelt::UI::ProgressBars
