/*
 * Sizes text by counting code points line by line, so the result depends only on the string and
 * the font size.
 */
#include "engine/ui/FixedAdvanceTextMeasurer.h"

#include <algorithm>

namespace Engine {

std::size_t FixedAdvanceTextMeasurer::CountCodePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            ++count;
        }
    }
    return count;
}

Vector2 FixedAdvanceTextMeasurer::Measure(std::string_view utf8, float fontSize) const {
    std::size_t widest = 0;
    std::size_t lines = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = utf8.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized length to what remains.
        // "ab\nabcd" at size 10 gives widest 4 and 2 lines, so 20 by 20; empty text is still one
        // line high.
        widest = std::max(widest, CountCodePoints(utf8.substr(start, end - start)));
        if (end == std::string_view::npos) {
            break;
        }
        ++lines;
        start = end + 1;
    }
    return {static_cast<float>(widest) * AdvancePerFontSize * fontSize, static_cast<float>(lines) * fontSize};
}

const FixedAdvanceTextMeasurer& FixedAdvanceTextMeasurer::Shared() {
    static const FixedAdvanceTextMeasurer measurer;
    return measurer;
}

} // namespace Engine
