#pragma once

#include "engine/EngineForward.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/serialization/Forward.h"
#include "ui/progressbars/ProgressBar.h"

namespace Zelt::UI::ProgressBars {

// Shows the value on a slider, kept inside _range (x: the least, y: the most it shows), so a
// bar never looks quite empty or quite full. With _isInactiveZero the slider hides at 0.
class SliderProgressBar : public ProgressBar {
public:
    void SetValue(float value) override;
    // Sets the slider to the value as it is: no range, no reversal.
    void ResetValue(float value) override;

    // Designer-set fields: _isReverse, _slider, _range, _isInactiveZero.
    static void Describe(Engine::Fields<SliderProgressBar>& f);

private:
    void UpdateVisibility(Engine::Slider& slider, float value) const;

    Engine::WeakRef<Engine::Slider> _slider;
    Engine::Vector2 _range{0.0f, 1.0f};
    bool _isInactiveZero = false;
};

} // namespace Zelt::UI::ProgressBars
