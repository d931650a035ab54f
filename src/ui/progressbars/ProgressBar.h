#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/Forward.h"

namespace Zelt::UI::ProgressBars {

// A bar that shows a share between 0 and 1. SetValue shows a new value the bar's own way
// (reversed, animated); ResetValue puts the bar straight at a value, stopping any animation.
class ProgressBar : public Engine::Component {
public:
    virtual void SetValue(float value) = 0;
    virtual void ResetValue(float value) = 0;

    bool IsReverse() const { return _isReverse; }

    // Designer-set fields: _isReverse.
    static void Describe(Engine::Fields<ProgressBar>& f);

protected:
    ProgressBar() = default;

    bool _isReverse = false;
};

} // namespace Zelt::UI::ProgressBars
