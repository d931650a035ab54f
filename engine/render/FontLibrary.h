#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

// One line of text rendered at one pixel size: how much of each pixel the glyphs cover
// (0 none, 255 all), row by row from the top. The run is exactly as wide as the line's advance
// and as high as the font's line height, so runs of consecutive lines stack without gaps.
struct TextRun {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;

    std::uint8_t At(int x, int y) const {
        return Coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
    }
};

// The UI's font, loaded once from a TrueType file and opened at each pixel size it is asked
// for, with a cache of rendered lines so that a steady interface renders no text twice.
//
// When the file cannot be loaded the library logs one error naming the path and draws with the
// built-in pixel font (TinyFont: ASCII only, other characters show as '?') so the game still
// runs and shows something.
//
// Pixel sizes are the font's em size in pixels (point size at 72 dpi). Everything here is in
// pixels; TtfTextMeasurer turns it into canvas units. Main thread only.
class FontLibrary {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Sizes beyond this are drawn at this size: one huge line would otherwise cost megabytes.
    static constexpr int MaxPixelSize = 256;
    // Rendered lines kept before the least recently used half is dropped. A counter that
    // changes every frame renders a new line each frame but never grows the cache past this.
    static constexpr std::size_t RunCapacity = 1024;

    explicit FontLibrary(std::string fontPath = DefaultFontPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The process' library over DejaVu Sans, loaded on first use.
    static FontLibrary& Shared();

    // The pixel size that draws a font size given in canvas units on a canvas scaled by
    // `scaleFactor` (pixels per unit): rounded to the nearest pixel, at most MaxPixelSize,
    // 0 (nothing drawn) for sizes below half a pixel.
    static int PixelSize(float fontSize, float scaleFactor);

    const std::string& FontPath() const;
    // False when the font file could not be loaded and the pixel font stands in.
    bool HasFont() const;

    // The height of every line's run, and the distance from one line's top to the next's.
    int LineHeight(int pixelSize);
    int LineSpacing(int pixelSize);

    // The run of one line (a '\n' in it is drawn like any unknown character). An empty line or a
    // pixel size of 0 gives an empty run. The reference stays valid until the next call of
    // Line, Measure or ClearRuns.
    const TextRun& Line(std::string_view utf8, int pixelSize);

    // The size of a whole text ('\n' separates lines): the widest line's run width, and
    // (lines - 1) × LineSpacing + LineHeight. Zero for empty text or pixel size 0.
    Vector2Int Measure(std::string_view utf8, int pixelSize);

    // Whether the font has a glyph of its own for every code point of the text.
    bool HasGlyphs(std::string_view utf8);

    std::size_t CachedRuns() const;
    void ClearRuns();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
