#include "engine/ui/Text.h"

#include "engine/ui/FixedAdvanceTextMeasurer.h"

namespace Engine {

const ITextMeasurer& Text::Measurer() const {
    return _measurer != nullptr ? *_measurer : FixedAdvanceTextMeasurer::Shared();
}

float Text::PreferredWidth() const { return Measurer().Measure(_text, _fontSize).x; }

float Text::PreferredHeight() const { return Measurer().Measure(_text, _fontSize).y; }

} // namespace Engine
