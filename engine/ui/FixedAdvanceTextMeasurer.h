#pragma once

#include <cstddef>
#include <string_view>

#include "engine/ui/ITextMeasurer.h"

namespace Engine {

// Measures without a font: every code point advances half the font size and every line is one
// font size high. Good enough for layout in tests and before fonts exist.
class FixedAdvanceTextMeasurer final : public ITextMeasurer {
public:
    static constexpr float AdvancePerFontSize = 0.5f;

    Vector2 Measure(std::string_view utf8, float fontSize) const override;

    // The number of code points in a UTF-8 string: every byte that does not continue a
    // sequence starts one. A stray continuation byte is not counted; a truncated sequence
    // counts once.
    static std::size_t CountCodePoints(std::string_view utf8);

    // The measurer texts use unless they are given another one.
    static const FixedAdvanceTextMeasurer& Shared();
};

} // namespace Engine
