#pragma once

#include "engine/ui/ITextMeasurer.h"

namespace Engine {

class FontLibrary;

// Measures texts with the real font, so that the preferred sizes layout gives texts are the
// sizes the UI renderer draws them at.
//
// The renderer draws a font size at FontLibrary::PixelSize(size, canvas scale factor) pixels,
// and hinting makes widths grow in whole pixels rather than in proportion. So the measurer is
// told the scale factor of the canvas it measures for: it measures at the same pixel size and
// divides by the factor, and the result is exact. With another factor it is off by the
// rounding of a pixel or two.
//
// The font library must outlive the measurer.
class TtfTextMeasurer final : public ITextMeasurer {
public:
    explicit TtfTextMeasurer(FontLibrary& fonts, float scaleFactor = 1.0f);

    // Over FontLibrary::Shared() at scale factor 1.
    static TtfTextMeasurer& Shared();

    float ScaleFactor() const { return _scaleFactor; }
    // Factors that are not positive count as 1.
    void SetScaleFactor(float scaleFactor);

    Vector2 Measure(std::string_view utf8, float fontSize) const override;

private:
    FontLibrary& _fonts;
    float _scaleFactor = 1.0f;
};

} // namespace Engine
