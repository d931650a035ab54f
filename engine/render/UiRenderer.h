#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/PixelBlend.h"
#include "engine/ui/DrawList.h"

namespace Engine {

class FontLibrary;
class SpriteLibrary;

// Draws a canvas' DrawList over a Bitmap with a software rasteriser, after the world renderer
// has drawn the frame. It is separate from the world renderer: it knows canvas rectangles,
// not cameras, and nothing it draws is depth tested.
//
// - Canvas units become pixels by the canvas' scale factor, and canvas y (up from the bottom)
//   becomes bitmap rows (down from the top). A pixel belongs to a rectangle when its centre
//   lies inside it, so rectangles that touch neither overlap nor leave a gap.
// - Solid rectangles and images are multiplied by their tint and blended "over" what is there.
//   Images stretch their sprite (bilinear); a sprite without a picture draws as a plain
//   rectangle in its tint. Filled ones show only their fill: horizontal and vertical fills
//   cut the rectangle (the sprite stays where it is, only less of it shows); radial fills show
//   the sector that starts at the origin's edge and sweeps FillAmount × 360 degrees,
//   clockwise or not, measured in the rectangle's own proportions.
// - Text lines are placed in their rectangle by the alignment (each line on its own
//   horizontally, the block of lines vertically) on whole pixels. Text that does not fit
//   overflows its rectangle rather than vanish; clips still cut it. A gradient preset
//   (TextGradients) runs from the top to the bottom of each line, multiplied by the tint.
// - PushClip / PopClip restrict drawing to a rectangle, as a scissor.
//
// Nothing is allocated per frame once the sprites and text lines have been seen. The same
// list gives the same bytes every time. Main thread only.
class UiRenderer {
public:
    // Over FontLibrary::Shared() and SpriteLibrary::Shared().
    UiRenderer();
    // Both libraries must outlive the renderer.
    UiRenderer(FontLibrary& fonts, SpriteLibrary& sprites);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws the list over the whole target; `scaleFactor` is the canvas' pixels per unit.
    void Draw(const DrawList& list, float scaleFactor, Bitmap& target);

    FontLibrary& Fonts() { return _fonts; }
    SpriteLibrary& Sprites() { return _sprites; }

private:
    // Pixels [X0, X1) × [Y0, Y1), rows from the top.
    struct PixelRect {
        int X0 = 0;
        int Y0 = 0;
        int X1 = 0;
        int Y1 = 0;
        bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
    };
    // A canvas rectangle in (fractional) pixel coordinates.
    struct Area {
        float Left = 0.0f;
        float Top = 0.0f;
        float Right = 0.0f;
        float Bottom = 0.0f;
    };

    Area ToPixels(const UiRect& rect) const;
    PixelRect Cover(const Area& area) const;
    void DrawRectangle(const DrawCommand& command, Bitmap& target);
    void DrawText(const DrawCommand& command, Bitmap& target);
    void WarnUnknownGradient(std::string_view name);

    FontLibrary& _fonts;
    SpriteLibrary& _sprites;
    // The clip in force is the last one; the first is the whole target.
    std::vector<PixelRect> _clips;
    std::vector<std::string> _unknownGradients;
    // Scratch: the sprite columns the pixels of one rectangle sample.
    std::vector<Pixels::Tap> _columns;
    float _scale = 1.0f;
    int _height = 0;
};

// Draws every enabled canvas (Canvas::Enabled(), in that order) over the target: sets each
// canvas' screen size to the target's size, builds its draw list and draws it at the canvas'
// scale factor. Call it after the world renderer, once per frame, from the main thread.
//
// Before each canvas lays out, TtfTextMeasurer::Shared() is given that canvas' scale factor,
// so texts it measures get the widths they are drawn with (exactly so while the canvases
// share one scale factor, as canvases of one reference resolution do).
void RenderCanvases(Bitmap& target);

} // namespace Engine
