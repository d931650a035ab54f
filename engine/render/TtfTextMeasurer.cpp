/*
 * Converts a canvas font size to whole pixels, measures there and divides back into canvas units.
 * At factor 1.5, size 10 is measured at 15 pixels, and a width of 45 pixels returns as 30 units.
 */
#include "engine/render/TtfTextMeasurer.h"

#include "engine/render/FontLibrary.h"

namespace Engine {

TtfTextMeasurer::TtfTextMeasurer(FontLibrary& fonts, float scaleFactor) : _fonts(fonts) { SetScaleFactor(scaleFactor); }

TtfTextMeasurer& TtfTextMeasurer::Shared() {
    static TtfTextMeasurer measurer(FontLibrary::Shared());
    return measurer;
}

// Keeps the divisor in Measure above zero; NaN fails the comparison too and becomes 1.
void TtfTextMeasurer::SetScaleFactor(float scaleFactor) { _scaleFactor = scaleFactor > 0.0f ? scaleFactor : 1.0f; }

Vector2 TtfTextMeasurer::Measure(std::string_view utf8, float fontSize) const {
    const Vector2Int pixels = _fonts.Measure(utf8, FontLibrary::PixelSize(fontSize, _scaleFactor));
    return {static_cast<float>(pixels.x) / _scaleFactor, static_cast<float>(pixels.y) / _scaleFactor};
}

} // namespace Engine
