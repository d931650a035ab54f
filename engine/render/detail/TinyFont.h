#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// A 3 × 5 pixel font for debug labels. Each glyph is five rows from the top; in a row, 4 is
// the left pixel, 2 the middle one and 1 the right one.
class TinyFont {
public:
    static constexpr int GlyphWidth = 3;
    static constexpr int GlyphHeight = 5;
    // The glyph of a character; lower case maps to upper case, unknown characters to '?'.
    static const std::array<std::uint8_t, 5>& Glyph(char c);
};

} // namespace Engine
